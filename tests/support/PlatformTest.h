// A fixture with the engine running on a simulated clock and all classes registered, but no game started.
// An error line that the test does not take fails it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Classes.h"
#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

namespace platform {

class PlatformTest : public testing::Test {
protected:
    static constexpr int FrameRate = 60;
    // The fixture has no data folder, so the log writer has nowhere to keep its file and says so.
    static constexpr std::string_view NoLogFile = "can't Create file = ,";

    PlatformTest() {
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (IsFault(level) && !line.starts_with(NoLogFile)) _errors.emplace_back(line);
        });
        Clock::Simulate(1'800'000'000'000);
        app::RegisterClasses();
    }

    ~PlatformTest() override {
        Application::Shutdown();
        Log::SetSink(nullptr);
        EXPECT_THAT(_errors, testing::IsEmpty());
    }

    static void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) Application::RunFrame(1.0 / FrameRate);
    }
    static void RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * FrameRate))); }

    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::vector<std::string> _errors;
};

}  // namespace platform
