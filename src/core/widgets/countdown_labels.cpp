/*
 * Turns the time left until a target into label text, read afresh from WidgetsNow() on each
 * counted frame. OnUpdate of both widgets passes SpanTo's result to a static TextFor, which
 * depends on its argument alone and keeps two neighbouring units: 5h 30m 20s loses its seconds.
 * The event timer writes its fixed words in SetUp and counts only while InEvent.
 */
#include "core/widgets/countdown_labels.h"

#include <fmt/format.h>

#include "core/util/time_extension.h"
#include "core/widgets/widget_clock.h"
#include "engine/ui/text.h"

namespace cv {
namespace {

std::chrono::duration<double> SpanTo(LocalTime target) {
    return std::chrono::duration<double>(target - WidgetsNow());
}

}  // namespace

std::string ClockUI::TextFor(std::chrono::duration<double> span) {
    if (span.count() <= 0) return "Finished";
    SpanParts p = SpanParts::Of(span);
    if (p.days > 0) return fmt::format("{}d {}h", p.days, p.hours);
    if (p.hours > 0) return fmt::format("{}h {}m", p.hours, p.minutes);
    return fmt::format("{}m {}s", p.minutes, p.seconds);
}

void ClockUI::OnUpdate(float) {
    if (Text* label = timeRemain.TryGet()) label->Set(TextFor(SpanTo(targetTime)));
}

std::string EventTimerUI::TextFor(std::chrono::duration<double> span) {
    // A span of exactly zero passes this test and is still formatted, whereas ClockUI says
    // "Finished" at zero.
    if (span.count() < 0) return "Finished";  // total minutes below zero
    SpanParts p = SpanParts::Of(span);
    if (p.days > 0) return fmt::format("{}d {}h", p.days, p.hours);
    if (p.hours > 0) return fmt::format("{}h {}m:", p.hours, p.minutes);
    return fmt::format("{}m {}s", p.minutes, p.seconds);
}

void EventTimerUI::SetUp(LocalTime target, EventState state) {
    targetTime = target;
    eventState = state;
    Text* label = contentTxt.TryGet();
    if (!label) return;
    // The other states write nothing here, so the label keeps its old text.
    if (state == EventState::FinishSession) label->Set("Finished");
    if (state == EventState::Ready) label->Set("OPEN");
}

void EventTimerUI::OnUpdate(float) {
    if (eventState != EventState::InEvent) return;
    if (Text* label = contentTxt.TryGet()) label->Set(TextFor(SpanTo(targetTime)));
}

}  // namespace cv
