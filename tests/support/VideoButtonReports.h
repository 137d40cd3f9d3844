// Counts the analytics reports that a video button of one placement was shown with a video ready.
#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Object.h"
#include "platform/sdk/AnalyticsFile.h"

class VideoButtonReports {
public:
    explicit VideoButtonReports(std::string page) : _page(std::move(page)) {
        platform::AnalyticsFile::Appended().Add(
            {&_listener, [this](const std::string&, const std::string& name, const std::string& content) {
                 if (name != "rewardedad") return;
                 const auto report = nlohmann::json::parse(content);
                 _count += report.value("event_page", "") == _page && report.value("ads_status", "") == "show_button";
             }});
    }

    // The reports since the last call.
    int Take() { return std::exchange(_count, 0); }

private:
    std::string _page;
    platform::Object _listener;
    int _count = 0;
};
