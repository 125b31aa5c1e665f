/*
 * Carries a new player from a typed name to the start of the game through two requests in a row.
 * create() checks the name and sends the creation; onCreated() closes the window, writes the
 * starting team, items and cards into the shared info and calls sendCopy(); onProgress() applies
 * the progress and hands over to the startup. state_ follows this path from Choosing through
 * Creating and Progress to HandedOver, and falls back to Choosing when the creation fails.
 * rollName() stands apart and leaves state_ alone.
 */
#include "game/view/login/RoleCreation.h"

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/Prompts.h"
#include "game/control/Scene.h"
#include "game/handle/LoginManager.h"
#include "game/handle/Request.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/LineUp.h"
#include "game/model/system_root.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "game/view/Lang.h"
#include "game/view/ViewSprite.h"
#include "game/view/login/LoginFlow.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/LoginNotice.h"
#include "game/model/rules/LoginRules.h"
#include "lib/data/CustomByteArray.h"
#include "lib/util/StringReplace.h"
#include "ui/language/LanguageManage.h"

namespace view::login {

namespace rules = model::rules::login;

namespace {

using namespace game::net;

frame::LogSource source() { return frame::LogSource::ofClass("CreateRolePanel"); }
void errorLog(const std::string& line) { view::log(frame::LogType::_ErrorLog, line, source()); }
app::AllData& all() { return app::AllData::getInstance(); }

// The name request: one try, the connection kept, the connection's alert, the overlay. The creation makes
// a player: never sent again on its own.
constexpr handle::RequestOptions kAsk{.repeat = 1, .keepConnection = true, .alertOnFailure = true};
constexpr handle::RequestOptions kCreate{.changesState = true, .keepConnection = true};
// The progress: two tries, closed when the queue empties, the failure comes back here.
constexpr handle::RequestOptions kProgress{.repeat = 2};

}  // namespace

std::shared_ptr<RoleCreation> RoleCreation::create(WindowOf window, Hooks hooks) {
  return std::make_shared<RoleCreation>(std::move(window), std::move(hooks));
}

RoleCreation::RoleCreation(WindowOf window, Hooks hooks) : window_(std::move(window)), hooks_(std::move(hooks)) {}

// Asks for a random name and gives it to `fill` only when a proper reply comes; on a fault `fill`
// is not called, so the caller's text stays. Every fault goes on to the common handler, a refusal
// after its extra log line.
void RoleCreation::rollName(std::function<void(const std::string&)> fill) {
  auto rq = std::make_shared<CS_PACK_PLAYER_ROLL_NAME_RQ>();
  rq->miAccountID = all().info().accountID();
  handle::request(
      rq, kAsk, nullptr,
      [fill = std::move(fill)](SC_PACK_PLAYER_ROLL_NAME_RS& rs) {
        if (fill) fill(rs.miRollName);
      },
      [](const handle::RequestFault& fault) {
        // A refusal also leaves the roll's own line in the log.
        if (fault.refused()) errorLog(std::string(keys::kLogRollFailed));
        ViewSprite::faults(keys::kLogRollWrongId)(fault);
      });
}

// Takes a text id and looks it up, whereas lockedAlert() takes the finished text.
void RoleCreation::alertText(std::string_view textId) { showNotice(hooks_.alert, {.text = lang(textId)}); }

void RoleCreation::lockedAlert(const std::string& text, std::function<void()> action) {
  showNotice(hooks_.alert, {.text = text, .locked = true, .onOk = std::move(action)});
}

// Returns true only when the request has gone out. False covers a refused name, which alerts, and
// the offline mode or a creation already under way, which stay silent.
bool RoleCreation::create(const std::string& typedName, uint16_t selection) {
  // The trimmed name is both checked and sent, so the server gets exactly what passed the rules.
  const std::string name = rules::trimSpaces(typedName);
  // The check answers with the text id of the refusal, or with an empty string for a good name.
  const std::string refusal = rules::checkRoleName(name, app::ASLanguage::o().defaultName == keys::kLanguageZh, lib::RegExpStr::words());
  if (!refusal.empty()) {
    alertText(refusal);
    return false;
  }
  // Only Choosing lets a request out: a second press while the first is under way finds Creating
  // and sends nothing, so one window cannot ask for two roles at once.
  if (all().sys().DebugOffNet() || state_ != State::Choosing) return false;
  state_ = State::Creating;
  auto rq = std::make_shared<CS_PACK_PLAYER_CREATE_RQ>();
  rq->miSelectCardID = selection;
  rq->miAccountID = all().info().accountID();
  rq->mstrPlayerName = name;
  auto self = sharedAs(this);
  handle::request(rq, kCreate, self, tap(&RoleCreation::onCreated),
                  tap(&RoleCreation::onCreateRefused));
  return true;
}

void RoleCreation::onCreateRefused(const handle::RequestFault& fault) {
  // The create button works again whatever the ending; a lost request says its outcome is unknown. A reply
  // of another id leaves the player on this window under its own alert rather than the login window.
  state_ = State::Choosing;
  switch (fault.why) {
    case handle::RequestFailure::WrongId:
      // The empty action means that confirming only closes the matter here; the player can press
      // create again.
      lockedAlert(std::string(keys::kCreateWrongIdText), {});
      errorLog(std::string(keys::kLogCreateWrongId) + fault.idText());
      return;
    case handle::RequestFailure::Refused:
      errorLog(std::string(keys::kLogCreateFailed));
      all().socketError(fault.result);
      return;
    case handle::RequestFailure::ShortBody:
    case handle::RequestFailure::NoReply:
      // The role may have been made: the next login's role list shows it.
      handle::showLost(fault);
      return;
  }
}

// Fills the shared info from the reply in a fixed order: captain and places, then items, then
// cards, then the totals computed from them. The progress request goes out last, when all of this
// stands.
void RoleCreation::onCreated(SC_PACK_PLAYER_CREATE_RS& rs) {
  state_ = State::Progress;
  auto& event = frame::g::event();
  // The window closes before the progress is asked for, so later failures cannot count on it: they
  // use locked alerts that either ask again or open the login window.
  scene::closeWindow(window_ ? window_().nativeRef() : nullptr);
  auto& player = *rs.moPlayerInfo;
  event.runEventBridge(keys::kPlayerRecord, player.getObj());
  const std::string edition = all().sys().platformType();
  const std::string level = std::to_string(player.miLv);
  if (edition == keys::kEditionChangWan || edition == keys::kEditionEwanChangWan)
    event.runEventBridge(keys::kChangWanCollect, 0, player.mstrPlayerName, level);
  else if (edition == keys::kEditionEwanWanDJ)
    event.runEventBridge(keys::kEwanCollect, 0, player.mstrPlayerName, level);

  auto& info = all().info();
  auto team = info.team();
  auto war = info.teamWar();
  // The captain takes the first slot here, and the card loop below relies on it to leave him out
  // of the other slots.
  team.setItem1(player.miCaptainCardID);
  // The order is not a plain count: index 5 gets 9, and indexes 6 to 8 get 6, 7 and 8.
  const uint32_t places[9] = {1, 2, 3, 4, 5, 9, 6, 7, 8};
  war.setSize0(places[0]);
  war.setSize1(places[1]);
  war.setSize2(places[2]);
  war.setSize3(places[3]);
  war.setSize4(places[4]);
  war.setSize5(places[5]);
  war.setSize6(places[6]);
  war.setSize7(places[7]);
  war.setSize8(places[8]);
  team.setItem6(0);
  team.setItem7(0);
  team.setItem8(0);

  // The items first: a starting card wearing one of them counts it, as the next login's bag and cards do.
  auto props = info.props();
  for (const auto& p : *rs.moAward->moPropsList) {
    model::PropsModel item;
    model::rules::copyItemRecord(item, *p);
    item.setProtect(p->miProtect != 0);
    props.addItem(item);
  }
  const auto& read = all().read();
  auto cards = info.roleCard();
  // Gathered after the item loop, so that the awarded items are among those updateCard() sees.
  const auto items = model::rules::ownItems(info.props());
  int filled = 0;
  for (const auto& record : *rs.moAward->moCardList) {
    model::InfoRoleCardModel card;
    model::rules::updateCard(card, *record, read, items);
    cards.addItem(card);
    // Every awarded card joins the collection, but only the first four other than the captain join
    // the team. With captain 10 and awards 10, 20, 30, card 10 is skipped, 20 goes to slot 2 and
    // 30 to slot 3. With fewer than four others the remaining slots are not written here.
    if (filled < 4 && record->miCardID != team.item1()) {
      // The switch sees the count before the increment, so 0 to 3 map to slots 2 to 5 and default
      // can only mean 3.
      switch (filled++) {
        case 0: team.setItem2(record->miCardID); break;
        case 1: team.setItem3(record->miCardID); break;
        case 2: team.setItem4(record->miCardID); break;
        default: team.setItem5(record->miCardID); break;
      }
    }
  }
  // Has to follow the loops, since the totals are worked out from the team and cards just stored.
  model::rules::updateLineUpTotals(info, read);
  sendCopy();
}

// Serves both as the step after the creation and as the action of the failure alert. Asking again
// creates nothing: the role exists by now and only its progress is fetched.
void RoleCreation::sendCopy() {
  state_ = State::Progress;
  auto self = sharedAs(this);
  handle::request(std::make_shared<CS_PACK_PLAYER_PROGRESS_DATA_RQ1>(), kProgress, self,
                  tap(&RoleCreation::onProgress), tap(&RoleCreation::onProgressRefused));
}

// Locked, with the new request as its action: the player's way on from here is to ask again, and
// each further failure of that kind leads back to this alert.
void RoleCreation::progressFailed(const std::string& text) {
  lockedAlert(text, tap(&RoleCreation::sendCopy));
}

// A reply of the wrong id ends the attempt and leads to the login window. The other endings share
// the retry alert at the bottom, which is why they break instead of returning.
void RoleCreation::onProgressRefused(const handle::RequestFault& fault) {
  switch (fault.why) {
    case handle::RequestFailure::WrongId:
      errorLog(std::string(keys::kLogCopyWrongId) + fault.idText());
      // The window has closed already: back to the login window rather than a bare stage.
      lockedAlert(std::string(keys::kCopyWrongIdText),
                  [] { scene::openWindow(keys::kLoginView); });
      return;
    case handle::RequestFailure::Refused:
      errorLog(std::string(keys::kLogCopyRefused));
      // A refusal is reported by its result code and then still offers the retry.
      all().socketError(fault.result);
      break;
    case handle::RequestFailure::ShortBody:
    case handle::RequestFailure::NoReply: break;
  }
  progressFailed(lang(keys::kProgressFailed));
}

void RoleCreation::onProgress(SC_PACK_PLAYER_PROGRESS_DATA_RS1& rs) {
  // The progress is applied before the handover, so the startup begins with the player's data in
  // place.
  handle::LoginManager::applyProgress(rs, handle::LoginManager::ProgressOf::RoleCreation);
  const std::string edition = all().sys().platformType();
  auto& event = frame::g::event();
  if (edition == keys::kEditionIosChangba || edition == keys::kEditionAndChangba) event.runEventBridge(keys::kChangbaRegistered);
  // The last state: create() accepts only Choosing, so this object sends no further creation.
  state_ = State::HandedOver;
  event.runEventBridge(keys::kHttpLog, 3);
  LoginFlow::handOverToStartup();
}

}  // namespace view::login
