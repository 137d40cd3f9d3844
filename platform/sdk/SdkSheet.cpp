/*
 * Puts a sheet up from a template and hands its caller a task, which a button, the back key or a
 * run-out timer completes through Answer. Awake wires up the inputs, and Update runs the timer
 * only for templates that set a duration.
 */
#include "platform/sdk/SdkSheet.h"

#include "platform/core/Application.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/ui/Input.h"

namespace platform {

Task<bool> SdkSheet::Ask(std::string address, std::vector<std::string> lines) {
    Task<bool> answer;
    Guard([&] {
        const Ref<SdkSheet> sheet = Assets::Load<Template>(address)->Instantiate<SdkSheet>();
        // With fewer lines than texts, the remaining texts keep what the template gave them.
        for (std::size_t i = 0; i < lines.size(); ++i) sheet->_lines.at(i)->SetText(lines[i]);
        answer = sheet->_answer.GetTask();
    });
    return answer;
}

void SdkSheet::Awake() {
    if (_accept) _accept->Clicked.Add({this, [this] { Answer(true); }});
    _decline->Clicked.Add({this, [this] { Answer(false); }});
    // Input subscribes when it is first used, and has to come first.
    Input::Instance();
    Application::Subscribe(FramePhase::Input, {this, &SdkSheet::TakeBackKey});
}

void SdkSheet::Update() {
    if (!_duration) return;
    _elapsed += Clock::UnscaledDeltaTime();
    // The bar shows the share of time gone: 1.5 of 6 seconds fills a quarter of it.
    _progress->fillAmount = Clamp01(_elapsed / *_duration);
    if (_elapsed >= *_duration) Answer(true);
}

void SdkSheet::TakeBackKey() {
    const bool released = Input::Instance().KeyUp(Key::Escape);
    Input::Instance().SwallowKeys();
    if (released) Answer(false);
}

void SdkSheet::Answer(bool accepted) {
    // Destruction is requested before the task completes, so whatever continues from the answer
    // runs with the sheet already dismissed.
    Node().Destroy();
    _answer.Complete(accepted);
}

}  // namespace platform
