/*
 * Runs the quest's window: it builds one rung per tier, animates opening and closing, and scrolls
 * to the current rung. ShowPublic is the animated way in; it starts the show animation, refreshes
 * the rungs from the manager and sets the clock. Hide is the animated way out and reaches
 * Popup::Hide only after the fade. Rungs are kept between openings and written again by each
 * SetUp.
 */
#include "events/quest_pin/screw_quest_panel.h"

#include <algorithm>

#include "core/sound/audio_manager.h"
#include "core/tutorial/tutorial_panel.h"
#include "core/widgets/countdown_labels.h"
#include "engine/anim/tween.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "events/quest_pin/screw_quest_line_ui.h"
#include "events/quest_pin/screw_quest_manager.h"

namespace cv {

namespace {
struct PanelStatics {
    Ref<SCrewQuestPanel> instance;
};
}  // namespace

SCrewQuestPanel* SCrewQuestPanel::Instance() {
    return World::Current().Statics<PanelStatics>().instance.TryGet();
}

void SCrewQuestPanel::OnCreated() {
    Popup::OnCreated();
    GetWorld().Statics<PanelStatics>().instance = Ref<SCrewQuestPanel>(this);
    Node& node = GetNode();
    content = &node.Require("rows");
    // Optional in the layout: without it contentRec stays null and ScrollToCurrent does nothing.
    if (Node* scroll = node.FindById("scroll")) contentRec = scroll->Get<ScrollView>();
    if (Node* help = node.FindById("help"))
        if (Button* button = help->Get<Button>()) button->OnClick(this, &SCrewQuestPanel::OpenTut);
    if (Node* clock = node.FindById("panel-clock")) {
        auto& ui = clock->Add<ClockUI>();
        ui.timeRemain = Ref<Text>(&clock->Find<Text>("panel-clock-text"));
    }
    tut = &node.Require("tut").Add<TutMasterPassPanel>();
    parent->SetActive(false);
}

void SCrewQuestPanel::OnDestroyed() {
    auto& statics = GetWorld().Statics<PanelStatics>();
    if (statics.instance.TryGet() == this) statics.instance.Reset();
    // The scroll tween is started on content and holds a bare ScrollView pointer, so it must not
    // outlive the window.
    if (content) KillTweens(*content);
    Popup::OnDestroyed();
}

void SCrewQuestPanel::ShowPublic() {
    PlaySfx(SoundSfx::OpenPopup);
    PlayShowAnimation([this] { Popup::Show(); });
    SetUp();
    // With no manager or no end time the clock keeps what it showed.
    if (ScrewQuestManager* manager = ScrewQuestManager::Instance())
        if (Node* clock = GetNode().FindById("panel-clock"))
            if (ClockUI* ui = clock->Get<ClockUI>())
                if (std::optional<LocalTime> end = manager->GetTimeEnd()) ui->SetUp(*end);
}

// Rungs are made in tier order, so a tier's id is also its place in the vector: Line(2) on an
// empty list makes rungs 0, 1 and 2. `id` must not be negative.
ScrewQuestLineUI& SCrewQuestPanel::Line(int id) {
    while (static_cast<int>(screwQuestLineUIs.size()) <= id) {
        Node& row = Layouts::Instantiate(ScrewQuestLineUI::kLayout, *content);
        screwQuestLineUIs.push_back(&row.Add<ScrewQuestLineUI>());
    }
    return *screwQuestLineUIs[static_cast<size_t>(id)];
}

void SCrewQuestPanel::SetUp() {
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    if (!manager) return;
    const DataQuestPinSO& ladder = manager->dataQuestPinSO;
    // The last tier is both the chest and the end of the line: with five tiers that is id 4. An
    // empty ladder gives -1 and the loop is skipped.
    int last = ladder.Count() - 1;
    for (int id = 0; id <= last; ++id) {
        bool paid = manager->CheckGiftHadRecived(id);
        Line(id).SetUp(id, ladder.DataQuestPins[static_cast<size_t>(id)], paid, id == last, id == last);
    }
}

void SCrewQuestPanel::PlayShowAnimation(Action callback) {
    if (!noAnimZoom) root->scale = {0, 0};
    canvasGroup->interactable = false;
    CanvasGroup* group = canvasGroup;
    // A fade of zero length makes the window transparent first; the callback shows it in that
    // state, and the visible fade follows.
    DoFade(*group, 0.f, 0.f).OnComplete([this, group, callback] {
        group->interactable = true;
        if (callback) callback();
        DoFade(*group, 1.f, 0.5f);
        if (!noAnimZoom)
            DoScale(*root, 1.f, 0.5f).SetEase(Ease::OutBack).OnComplete([this] {
                onCompleteShow.Emit();
                ScrollToCurrent();
            });
    });
}

void SCrewQuestPanel::ScrollToCurrent() {
    ScrewQuestManager* manager = ScrewQuestManager::Instance();
    if (!contentRec || !manager || screwQuestLineUIs.empty()) return;
    // The rung being filled, or the last one once the ladder is done.
    int rows = static_cast<int>(screwQuestLineUIs.size());
    // A finished ladder gives an index one past the last rung, hence the clamp. With five rungs,
    // index 2 scrolls to 2/4 = 0.5 and index 5 is held at 4, which gives 1. A single rung uses 0,
    // as rows - 1 would divide by zero.
    int index = std::clamp(manager->GetLevelPre(), 0, rows - 1);
    float to = rows > 1 ? static_cast<float>(index) / static_cast<float>(rows - 1) : 0.f;
    ScrollView* scroll = contentRec;
    float from = scroll->NormalizedPosition().y;
    TweenNumber(content, from, to, 0.5f, [scroll](double value) {
        scroll->SetNormalizedPosition({0, static_cast<float>(value)});
    }).SetDelay(0.05f);
}

void SCrewQuestPanel::PlayHideAnimation(Action callback) {
    // While closing is held back the callback is dropped, not postponed, so Hide has to be called
    // again later.
    if (hasDelayHide && !isCanClosePopUp) return;
    canvasGroup->interactable = false;
    CanvasGroup* group = canvasGroup;
    DoFade(*group, 0.f, 0.5f).OnComplete([callback] {
        if (callback) callback();
    });
    if (!noAnimZoom) DoScale(*root, 0.f, 0.5f).SetEase(Ease::InBack);
}

void SCrewQuestPanel::OnClickClose() {
    Popup::OnClickClose();
    Hide();
}

void SCrewQuestPanel::Hide() {
    // The call must name Popup: a plain Hide() would come back to this override and start the
    // animation again.
    PlayHideAnimation([this] { Popup::Hide(); });
}

void SCrewQuestPanel::Show() {
    Popup::Show();
}

void SCrewQuestPanel::OpenTut() {
    if (tut) tut->ShowPublic();
}

}  // namespace cv
