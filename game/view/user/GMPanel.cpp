/*
 * Shows the service menu as a list of entry ids and carries out the one tapped. moduleAddStage
 * logs the visit, lets gmEntries choose the ids for the current platform and fills the list with
 * one GMComponent for each. A tap passes through onRow to act, which compares the id with the
 * known keys and in most cases runs an event bridge. The contact entry hangs on the text stored
 * under contactId(), which is read both when the list is built and when the alert is shown.
 */
#include "game/view/user/GMPanel.h"

#include <algorithm>

#include "engine/display/Graphics.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/system_edition.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/user/UserKeys.h"
#include "game/model/rules/UserRules.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::user {

namespace rules = model::rules::user;
namespace {

constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32, kListLess = 105, kPanelLess = 43;

}  // namespace

GMComponent::GMComponent() { skinAlignCenter = false; }

void GMComponent::onCreated() {
  ComponentBar::onCreated();
  // With its children closed to the mouse, a tap on the label counts as a tap on the row itself.
  setMouseChildren(false);
  setSkinbyPath(std::string(keys::kArtRow), std::string(keys::kArtRow), std::string(keys::kArtRow));
}

// Makes these members reachable by name. GMPanel's list names "dispose" as its release method, so
// that name has to match on both sides.
void GMComponent::bindMembers(rt::ClassBuilder<GMComponent>& b) {
  b.method("updateView", &GMComponent::updateView);
  b.property("y", &GMComponent::rowY, &GMComponent::setRowY);
  b.method("dispose", &GMComponent::dispose);
}

void GMComponent::updateView(const std::string& id) {
  id_ = id;
  // Inside this class kWidth is the row's own 610, which hides the file's 640. The label is
  // therefore centred on 305 - 15 = 290, at y 57.5 - 29 = 28.5.
  shown(text_, kit::label(*this, {.name = "text", .x = kWidth / 2 - 15, .y = kHeight / 2 - 15 - 14, .text = id, .centred = true}));
}

void GMComponent::dispose() {
  ComponentBar::dispose();  // the text goes with the bag
}

std::shared_ptr<GMPanel> GMPanel::create() {
  auto p = std::shared_ptr<GMPanel>(new GMPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  // The panel height is kept from going negative: a centre of 800 gives 757, and one below 43
  // gives 0.
  p->redrawMidbg(std::max(0.0, view::services().settings().heightCenter() - kPanelLess));
  return p;
}

GMPanel::GMPanel() = default;

// Joins the prefix and the platform type, so each platform has a contact text id of its own.
std::string GMPanel::contactId() const {
  return std::string(keys::kGmContactPrefix) + services().settings().platformType();
}

void GMPanel::moduleAddStage() {
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextGmTitle, .centred = true})));
  // The back button is kept in a member and made once, while the title and the list are made each
  // time the panel is put on the stage.
  if (!back_)
    back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                .onTap = tap(&GMPanel::doReturn)});
  auto sys = services().settings();
  const std::string id = contactId();
  log(frame::LogType::_UserAction, std::string(keys::kLogGmContact) + id);
  // The contact entry is offered just where the language pack has a text for this platform's id.
  const bool contact = !lang(id).empty();
  const std::string edition = sys.platformType();
  // This branch affects the log alone; which entries appear is up to gmEntries. Taking three
  // characters from a shorter type does not throw, it simply fails to match.
  if (edition.substr(0, 3) == "ios")
    log(frame::LogType::_UserAction, std::string(keys::kLogGmNoQuit));
  // Emptied first, so that showing the panel again does not list the entries twice. The rows are
  // filled from this vector, and onRow looks a tap up in it.
  entries_.clear();
  for (auto e : rules::gmEntries(edition, sys.webMessage().paypt(), sys.webMessage().pt(), contact)) entries_.emplace_back(e);
  shown(kit::list<GMComponent>(*this,
                                           {.name = "entries",
                                            .rect = {kListX, kListY, GMComponent::kWidth,
                                                     std::max(0.0, services().settings().heightCenter() - kListLess)},
                                            .rowHeight = GMComponent::kHeight,
                                            .release = "dispose",
                                            .onRow = tap(&GMPanel::onRow)},
                                           entries_, &GMComponent::updateView));
}

void GMPanel::moduleDelStage() {
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

void GMPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemMore);
}

void GMPanel::onRow(const kit::RowTap& tapped) {
  // The sound comes before the lookup, so a tap that matches no entry is still heard.
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
  if (const std::string* id = kit::clicked(entries_, tapped)) act(*id);
}

void GMPanel::act(const std::string& id) {
  auto& ev = frame::g::event();
  if (id == keys::kGmContact) {
    showContact();
  } else if (id == keys::kGmLogin) {
    // The account id is cleared and the login-again flag set before the logout bridge runs, so its
    // listeners already find both.
    services().info().setAccountID(0);
    scene::openWindow(keys::kItemLogin);
    services().settings().setIsLoginAgain(true);
    ev.runEventBridge(std::string(keys::kLogout));
  } else if (id == keys::kGmQuit) {
    ev.runEventBridge(std::string(keys::kQuit));
  } else if (id == keys::kGmSwitch) {
    ev.runEventBridge(std::string(keys::kSwitchAccount));
    services().settings().setIsLoginAgain(true);
  } else if (id == keys::kGmQuery) {
    ev.runEventBridge(std::string(keys::kTopUpQueryTimer));
  }
}

void GMPanel::showContact() {
  // Two lookups in a row: the text under contactId() is itself a text id, and the text under that
  // one is the alert's content. An empty first text means this platform has no contact, and no
  // alert opens.
  const std::string named = lang(contactId());
  if (named.empty()) return;
  const std::string title = lang(keys::kGmContactTitle);
  services().alert({.title = title, .content = lang(named), .windowTitle = title, .canClose = true,
                    .yes = app::PromptButton{lang(keys::kTextAlertYes), {}}});
}

}  // namespace view::user
