/*
 * Lists the entries of the "more" screen and carries out the tapped one. facts() gathers edition,
 * language and client variables, the rules turn them into entry numbers, and each number picks its
 * icon and label in entryOf() and its action in act(), so both switches must agree on the numbers.
 * Questions and commands for the store go over event bridges by key.
 */
#include "game/view/user/MorePanel.h"

#include <algorithm>
#include <string>

#include "engine/media/WebView.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/app/ASLanguage.h"
#include "game/control/Scene.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/view/components/Kit.h"
#include "game/view/user/UserKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace vars = model::progression::vars;

namespace view::user {

namespace rules = model::rules::user;
namespace {

constexpr double kIconX = 67, kIconY = -7, kLabelX = 240, kLabelY = 40, kListLess = 10;

struct Entry {
  std::string_view icon;
  std::string_view label;
};

// Entries 7, 9 and 11 share one label and differ in icon and action. An unknown number gives an
// empty icon and label.
Entry entryOf(uint32_t n) {
  switch (n) {
    case 1: return {"art/more_bt_tujian.png", "GZA00101"};
    case 2: return {"art/more_bt_cailiao.png", "GZA00102"};
    case 3: return {"art/more_bt_gonglue.png", "GZA00103"};
    case 4: return {"art/more_bt_gonggao.png", "GZA00104"};
    case 5: return {"art/more_bt_zhanghao.png", "GZA00105"};
    case 6: return {"art/more_bt_shezhi.png", "GZA00106"};
    case 7: return {"art/more_bt_91.png", "GZA00250"};
    case 8: return {"art/more_bt_gm.png", "GZA00251"};
    case 9: return {"art/more_bt_tbt.png", "GZA00250"};
    case 10: return {"art/tuiguangyuan.png", "GZA00253"};
    case 11: return {"art/forum.png", "GZA00250"};
    default: return {"", ""};
  }
}

// Only the first account in the list counts; with no account the type is an empty string.
std::string firstUserType() {
  auto accounts = view::services().settings().userAccountList().getAll();
  return accounts.empty() ? std::string() : accounts.front().userType();
}

}  // namespace

// Only the first answer is read, and a bridge that returns no answer counts as no.
bool storeSays(std::string_view key) {
  auto results = frame::g::event().runEventBridge(std::string(key));
  return !results.empty() && results.front().toBoolean();
}

// Text that is not a web address is dropped silently, and the outcome of opening the browser is
// not reported.
void openOutside(const std::string& url) {
  if (!rt::WebView::isWebAddress(url)) return;
  (void)rt::WebView::openInSystemBrowser(frame::g::loop(), url);
}

std::shared_ptr<MorePanelComponent> MorePanelComponent::create() {
  auto p = std::shared_ptr<MorePanelComponent>(new MorePanelComponent());
  // Taps on the icon or label then land on the row itself rather than on its children.
  p->setMouseChildren(false);
  return p;
}

void MorePanelComponent::bindMembers(rt::ClassBuilder<MorePanelComponent>& b) {
  b.method("setInfo", &MorePanelComponent::setInfo);
  b.property("x", &MorePanelComponent::rowX, &MorePanelComponent::setRowX);
  b.property("y", &MorePanelComponent::rowY, &MorePanelComponent::setRowY);
}

void MorePanelComponent::setInfo(uint32_t entry) {
  mcpType_ = entry;
  getListObj(entry);
}

void MorePanelComponent::getListObj(uint32_t entry) {
  // Without this, filling the row a second time would add the new pictures and label over the old
  // ones.
  emptyBag();  // what the last fill showed
  const Entry e = entryOf(entry);
  // Smoothing is wanted only when the stage is scaled; at scale 1 the pictures stay unsmoothed.
  const bool smooth = view::services().settings().stageScale() != 1;
  shown(background_, kit::picture(*this, {.name = "background", .art = keys::kArtMoreBg, .scale = 2}));
  if (background_) background_->setSmoothing(smooth);
  shown(icon_, kit::picture(*this, {.name = "icon", .x = kIconX, .y = kIconY, .art = e.icon}));
  if (icon_) icon_->setSmoothing(smooth);
  std::string_view label = e.label;
  // The account entry's label replaces the fixed one, as it depends on the facts, the first
  // account's type and the answers to the two union questions. act() puts the same questions again
  // on a tap.
  if (entry == 5) {
    auto facts = MorePanel::facts();
    label = rules::accountLabel(facts, firstUserType(), frame::g::event().runEventBridge(std::string(keys::kUnionCentreAsk)),
                         frame::g::event().runEventBridge(std::string(keys::kUnionLogoutAsk)));
  }
  shown(txt_, kit::label(*this, {.name = "txt", .x = kLabelX, .y = kLabelY, .text = label}));
}

std::shared_ptr<MorePanel> MorePanel::create() { return std::shared_ptr<MorePanel>(new MorePanel()); }

MorePanel::MorePanel() = default;

// Static, because the rows need the facts for their label as well as the panel. Values are read
// anew at each call, while ask is handed over as a function, so the rules query the store only for
// the keys they need.
rules::MoreFacts MorePanel::facts() {
  auto& s = view::services();
  auto sys = s.settings();
  auto web = sys.webMessage();
  rules::MoreFacts f;
  f.edition = sys.platformType();
  f.paypt = web.paypt();
  f.pt = web.pt();
  f.language = app::ASLanguage::o().defaultName;
  f.invitation = s.clientVarText(vars::kInvitationShown);
  f.showForum = s.clientVarText(keys::kVarShowForum);
  f.ask = [](std::string_view key) { return storeSays(key); };
  return f;
}

void MorePanel::moduleAddStage() {
  // onRow() looks a tap up in this same vector, so entries_ must go on matching the rows the list
  // was built from.
  entries_ = rules::moreEntries(facts());
  shown(kit::list<MorePanelComponent>(
      *this,
      {.name = "moreList",
       .rect = {kRowX, kListY, MorePanelComponent::kWidth, std::max(0.0, services().settings().heightCenter() - kListLess)},
       .rowHeight = MorePanelComponent::kHeight,
       .release = "",
       .onRow = tap(&MorePanel::onRow)},
      entries_, &MorePanelComponent::setInfo));
}

void MorePanel::onRow(const kit::RowTap& tapped) {
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
  // A tap that matches no entry gives null and does nothing.
  if (const uint32_t* entry = kit::clicked(entries_, tapped)) act(*entry);
}

void MorePanel::act(uint32_t entry) {
  if (entry == 2 || entry == 5 || entry == 6) frame::g::mlog(std::string(keys::kLogMoreTap) + std::to_string(entry));
  switch (entry) {
    case 1: scene::openWindow(keys::kItemAlbum); return;
    case 2: scene::switchModule(keys::kItemMaterial); return;
    case 3: scene::switchModule(keys::kItemStrategy); return;
    case 4: scene::openWindow(keys::kItemNotice); return;
    case 6: scene::switchModule(keys::kItemSettings); return;
    case 7: frame::g::event().runEventBridge(std::string(keys::kForum91)); return;
    case 8: scene::switchModule(keys::kItemGm); return;
    case 9: frame::g::event().runEventBridge(std::string(keys::kForumTbt)); return;
    case 10: scene::openWindow(keys::kItemSpread); return;
    case 11: {
      // The store's own forum comes first. Otherwise the address is derived from the client
      // variables and the edition, and without one the tap has no effect.
      if (storeSays(keys::kUnionForumAsk)) {
        frame::g::event().runEventBridge(std::string(keys::kUnionForum));
        return;
      }
      auto address = rules::forumAddress([](std::string_view k) { return view::services().clientVarText(k); },
                                  services().settings().platformType());
      if (address) openOutside(*address);
      return;
    }
    case 5: {
      // The first match wins: the first account's Facebook login, then the edition's own bridge,
      // the union centre, the union logout, and last a tip that there is no account. Reordering
      // would change which logout runs when several apply.
      if (firstUserType() == keys::kFacebookLogin) {
        frame::g::event().runEventBridge(std::string(keys::kFacebookLogout));
        return;
      }
      const std::string edition = services().settings().platformType();
      if (auto bridge = rules::accountBridge(edition); !bridge.empty()) {
        frame::g::event().runEventBridge(std::string(bridge));
        return;
      }
      if (storeSays(keys::kUnionCentreAsk)) frame::g::event().runEventBridge(std::string(keys::kUnionCentre));
      else if (storeSays(keys::kUnionLogoutAsk)) frame::g::event().runEventBridge(std::string(keys::kUnionLogout));
      else services().tips(keys::kTipNoAccount);
      return;
    }
    default: return;
  }
}

}  // namespace view::user
