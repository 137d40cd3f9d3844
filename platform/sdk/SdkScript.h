// What the local SDK will answer. Left alone it asks the player; tests and scenarios choose answers here, failures
// included. Reach it as Static<SdkScript>().
#pragma once

#include <deque>
#include <optional>

#include "platform/core/Describe.h"

namespace platform {

enum class VideoAnswer { Reward, Skip };
DESCRIBE_ENUM(VideoAnswer, Reward, Skip)

// Unverified buys but fails verification. Fail and Unavailable also fail a restore.
enum class StoreAnswer { Buy, Unverified, Cancel, Fail, Unavailable };
DESCRIBE_ENUM(StoreAnswer, Buy, Unverified, Cancel, Fail, Unavailable)

struct SdkScript {
    template <class Answer>
    static std::optional<Answer> TakeNext(std::deque<Answer>& answers) {
        if (answers.empty()) return std::nullopt;
        const Answer next = answers.front();
        answers.pop_front();
        return next;
    }

    // Each answers one request in the next frame, with nothing shown.
    std::deque<VideoAnswer> videos;
    std::deque<StoreAnswer> store;

    bool videoReady = true;
    // Whether the store reports its prices after set-up.
    bool storeOnline = true;
    // 0 outside the consent region, 1 inside it, anything else not settled.
    int region = 0;
    // What the consent form answers. There is no form here, so it leaves the question to the game's own dialog.
    int consentStatus = 1;
};

}  // namespace platform
