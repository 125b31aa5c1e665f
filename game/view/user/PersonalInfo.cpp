/*
 * Keeps a sheet of label and value rows in step with the player's record. moduleInit builds the
 * frame and asks the server for the record; each showing then builds the veil, texts and buttons,
 * draws the values and watches the data paths, whose changes lead back to drawValues. That method
 * passes its rows through setPlainValue, which makes a new text field when the wording differs
 * from the one remembered in shown_. Leaving drops the fields and empties the button map, so both
 * are filled again at the next showing.
 */
#include "game/view/user/PersonalInfo.h"

#include <cmath>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/display/Graphics.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/OfficialCount.h"
#include "game/model/info_guild.h"
#include "game/net/login.h"
#include "game/view/Lang.h"
#include "game/view/components/Kit.h"
#include "game/view/user/UserKeys.h"
#include "game/view/user/UserReplies.h"
#include "game/model/rules/UserRules.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::user {

namespace rules = model::rules::user;
namespace {

// Rows start at y 90 and lie 40 apart, and each kind of element has a fixed x, so a row number is
// enough to place an entry.
constexpr double kRowsTop = 90, kRowStep = 40, kLabelX = 90, kValueX = 250, kPictureX = 40;
constexpr double kBarX = 250, kBarWidth = 200, kButtonsX = 520;
constexpr double kBottomButtonsY = 790, kCloseX = 313;
// The buttons stand two rows apart, as they stand higher than a row: the rename beside the nickname, the guild
// beside its row, the top-up and the draw above the two purchases.
constexpr int kRenameRow = 0, kGuildRow = 2, kTopUpRow = 7, kLotteryRow = 9;
constexpr double kVeilAlpha = 0.8;

// Each small picture beside the row it stands for, as the top bar pairs them: the coin with the silver, the
// ingot with the ingots.
constexpr struct {
  std::string_view art;
  // Counts from 0 and matches the numbers drawValues passes to rowY, so moving a row there means
  // moving its picture here too.
  int row;
} kPictures[10] = {{"art/icon_s_lv.png", 3},    {"art/icon_s_exp.png", 4},        {"art/icon_s_pm.png", 5},
                   {"art/icon_s_prestige.png", 6}, {"art/icon_s_rmb.png", 8},     {"art/icon_s_gold.png", 7},
                   {"art/icon_s_honor.png", 9},  {"art/icon_s_friendship.png", 10}, {"art/icon_s_power.png", 11},
                   {"art/icon_s_energy2.png", 13}};
// A change to one of these paths redraws the whole sheet. A value newly added to drawValues needs
// its path here to stay current.
constexpr std::string_view kWatched[] = {"user.nick",          "user.id",        "alliance.name",  "alliance.id",
                                         "user.level",         "user.exp",       "user.expMax",    "user.officer",
                                         "user.prestige",      "user.gold",      "user.rmb",       "user.honor",
                                         "user.friendship",    "user.power",     "user.powerMax",  "user.powerNextTime",
                                         "user.energy",        "user.energyMax", "user.energyNextTime"};

// Row 0 lies at 90 and row 11 at 90 + 40 * 11 = 530.
double rowY(int row) { return kRowsTop + kRowStep * row; }

rt::Value num(double v) { return rt::Value(v); }

}  // namespace

std::shared_ptr<PersonalInfo> PersonalInfo::create() { return std::shared_ptr<PersonalInfo>(new PersonalInfo()); }

PersonalInfo::PersonalInfo() = default;

void PersonalInfo::moduleInit() {
  auto sys = services().settings();
  // Centres the sheet vertically on a whole pixel: a stage height of 1135 leaves 285, half of
  // which is 142.5, floored to 142.
  top_ = std::floor((sys.stageHeight() - kHeight) / 2);
  setX(kLeft);
  setY(top_);
  kit::registerFrameArt();
  frame_ = kit::sheet(*this, {.name = "frame", .w = kWidth, .h = kHeight});
  requestPlayerInfo();
  // Noted so that the first showing, which compares the present time with it, does not send a
  // second request.
  lastRequest_ = services().nowMs();
}

void PersonalInfo::moduleAddStage() {
  if (frame::g::log().isLog) log(frame::LogType::_UserAction, std::string(keys::kLogSheetEnter));
  // Clears what an earlier showing left, so that drawValues makes its labels and fields anew.
  dropValues();
  auto sys = services().settings();
  shown(veil_, rt::Shape::create());
  veil_->setName("veil");
  auto& g = veil_->graphics();
  g.beginFill(0x000000, kVeilAlpha);
  // The veil is drawn in the sheet's own coordinates, so its corner is shifted back by the sheet's
  // position: with the sheet at (7, 55), starting at (-7, -55) covers the stage from its origin.
  g.drawRect(-kLeft, -top_, sys.stageWidth(), sys.stageHeight());
  g.endFill();
  // Index 0 puts the veil behind the frame that moduleInit made.
  addChildAt(veil_, 0);
  for (const auto& p : kPictures) shown(kit::picture(*this, {.x = kPictureX, .y = rowY(p.row) - 4, .art = p.art}));
  shown(kit::label(*this, {.name = "heading", .x = kWidth / 2, .y = 20, .text = keys::kTextSheetTitle, .centred = true}));
  handle::OfficialCount::setRoleOfficial();
  drawValues();
  for (auto path : kWatched) watch(services().allInfo(), path, &PersonalInfo::drawValues);

  // Makes an orange button and files it under its name, where button() and drawValues look it up.
  auto make = [this](std::string_view name, double x, double y, std::string_view text, std::function<void()> onTap) {
    buttons_[std::string(name)] = shown(kit::button(
        *this, {.name = name, .x = x, .y = y, .text = text, .skin = kit::Skin::ORANGE_1, .onTap = std::move(onTap)}));
  };
  buttons_["close"] = shown(kit::button(*this, {.name = "close", .x = kCloseX, .y = kBottomButtonsY,
                                                .text = keys::kTextClose, .skin = kit::Skin::YELLOW_2,
                                                .onTap = tap(&PersonalInfo::close)}));
  make("guild", kButtonsX, rowY(kGuildRow), keys::kTextGuild, tap(&PersonalInfo::guildJump));
  make("topUp", kButtonsX, rowY(kTopUpRow), keys::kTextTopUp, [] { scene::switchModule(keys::kTopUpModule); });
  make("lottery", kButtonsX, rowY(kLotteryRow), keys::kTextLottery, [] { scene::switchModule(keys::kItemLottery); });
  // Power is read at the tap, not when the button is made: 30 of 50 opens the purchase, 50 of 50
  // the other prompt. Energy below works the same way.
  make("buyPower", kButtonsX, rowY(11), keys::kTextBuy, [] {
    auto user = view::services().info().user();
    if (user.power() < user.powerMax()) prompt(prompts::BuyPower{.type = 1});
    else prompt(prompts::PowerFull{});
  });
  make("buyEnergy", kButtonsX, rowY(13), keys::kTextBuy, [] {
    auto user = view::services().info().user();
    if (user.energy() < user.energyMax()) prompt(prompts::BuyEnergy{});
    else prompt(prompts::EnergyFull{});
  });
  // Made at each showing: the leaving clears every bitmap text of the window, the buttons' labels too.
  shown(rename_, kit::button(*this, {.name = "rename", .x = kButtonsX, .y = rowY(kRenameRow), .text = keys::kTextRename,
                                     .skin = kit::Skin::ORANGE_1, .onTap = [] { scene::openWindow(keys::kItemChangeName); }}));
  // Drawn again because the first pass came before the guild button existed and could not set its
  // state; unchanged texts are skipped.
  drawValues();

  const double now = services().nowMs();
  // A clock set back would make the difference negative and hold requests off for long; starting
  // again from the present limits the wait to one interval.
  if (now < lastRequest_) lastRequest_ = now;
  if (now - lastRequest_ > keys::kRefreshMs) {
    requestPlayerInfo();
    lastRequest_ = now;
  }
}

void PersonalInfo::moduleDelStage() {
  // The maps let go of their fields before the language manager clears the bitmap texts of the
  // window.
  dropValues();
  buttons_.clear();
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

// The value texts are the pack's bitmap fields; their labels are made with them, at the first drawing.
void PersonalInfo::dropValues() {
  for (auto& [id, v] : values_) kit::drop(v);
  values_.clear();
  // valueOf reads this map, so it answers with an empty string until the next drawing.
  shown_.clear();
}

void PersonalInfo::close() { scene::closeWindow(shared_from_this()); }

// Fills the wording named by valueId with the values, two of them for a pair such as experience
// and its maximum, and leaves comparing and drawing to setPlainValue.
void PersonalInfo::setValue(std::string_view labelId, std::string_view valueId, std::vector<rt::Value> values, double y) {
  setPlainValue(labelId, lang(valueId, values), y);
}

// The label's id serves as the label's text, as the key in both maps and as the stem of the
// field's name. The entry starts with a null field on first use, so the label is made once per
// showing.
void PersonalInfo::setPlainValue(std::string_view labelId, const std::string& text, double y) {
  auto it = values_.find(labelId);
  if (it == values_.end()) {
    shown(kit::label(*this, {.name = labelId, .x = kLabelX, .y = y, .text = labelId}));
    it = values_.emplace(std::string(labelId), nullptr).first;
  }
  auto sit = shown_.find(labelId);
  // An unchanged text is skipped if its field exists; a field that could not be made is tried
  // again at the next drawing.
  if (sit != shown_.end() && sit->second == text && it->second) return;
  shown_[std::string(labelId)] = text;
  kit::drop(it->second);
  auto bt = ui::language().getBitmapField("GVYTI0001", {rt::Value(text)});
  // Without a field the row keeps its label alone, while valueOf still gives the text.
  if (!bt) return;
  bt->setName(std::string(labelId) + "_value");
  bt->setX(kValueX);
  bt->setY(y);
  addChild(bt);
  it->second = bt;
}

// Runs at each showing and on each watched change, so it must bear repeated calls: rows compare
// their texts, and the experience bar is made when absent and otherwise just updated.
void PersonalInfo::drawValues() {
  auto info = services().info();
  auto user = info.user();
  auto guild = info.alliance();
  setValue("GZA00018", "GZA00019", {rt::Value(user.nick())}, rowY(0));
  setValue("GZA00084", "GZA00085", {num(user.id())}, rowY(1));
  if (guild.name().empty()) setValue("GZA00020", keys::kTextGuildless, {}, rowY(2));
  else setValue("GZA00020", "GZA00021", {rt::Value(guild.name())}, rowY(2));
  setValue("GZA00023", "GZA00024", {num(user.level())}, rowY(3));
  setValue("GZA00025", "GZA00026", {num(user.exp()), num(user.expMax())}, rowY(4));
  if (!expBar_) {
    shown(expBar_, components::GreenBar::create());
    expBar_->setName("expBar");
    expBar_->setBarWidth(kBarWidth);
    expBar_->setX(kBarX + 130);
    expBar_->setY(rowY(4) + 6);
    addChild(expBar_);
  }
  expBar_->setMax(user.expMax());
  expBar_->setVars(user.exp());
  // The title stays empty when the tables are not at hand or hold no row for the officer number.
  // The name column is itself a number, turned into text to look up the wording.
  std::string title;
  if (auto read = services().read())
    if (auto row = read->official().getItem("official_id", rt::Value(static_cast<double>(user.officer()))))
      title = lang(std::to_string(row->official_name()));
  setValue("GZA00027", "GZA00028", {rt::Value(title)}, rowY(5));
  setValue("GZA00029", "GZA00030", {num(user.prestige())}, rowY(6));
  setValue("GZA00032", "GZA00033", {num(user.gold())}, rowY(7));
  setValue("GZA00034", "GZA00035", {num(user.rmb())}, rowY(8));
  setValue("GZA00036", "GZA00037", {num(user.honor())}, rowY(9));
  setValue("GZA00038", "GZA00039", {num(user.friendship())}, rowY(10));
  setValue("GZA00042", "GZA00043", {num(user.power()), num(user.powerMax())}, rowY(11));
  // At or above the maximum there is no refill to wait for: 50 of 50 shows the full text, 49 of 50
  // the text made from powerNextTime. The energy row follows the same rule.
  setPlainValue("GZA00044", user.power() >= user.powerMax() ? lang(keys::kTextPowerFull)
                                                            : rules::refillText(user.powerNextTime()),
                rowY(12));
  setValue("GZA00047", "GZA00048", {num(user.energy()), num(user.energyMax())}, rowY(13));
  setPlainValue("GZA00049", user.energy() >= user.energyMax() ? lang(keys::kTextEnergyFull)
                                                              : rules::refillText(user.energyNextTime()),
                rowY(14));
  // The lookup covers the first drawing, when the button is not made yet. Both parts must be set:
  // id 12 with an empty name keeps the button disabled.
  if (auto it = buttons_.find("guild"); it != buttons_.end() && it->second)
    it->second->setEnabled(guild.id() != 0 && !guild.name().empty());
}

std::string PersonalInfo::valueOf(std::string_view labelId) const {
  auto it = shown_.find(labelId);
  return it == shown_.end() ? std::string() : it->second;
}

// Returns a reference, so an unknown name needs the static empty pointer to refer to. The rename
// button has its own member and is matched before the map.
const std::shared_ptr<components::DisplayButton>& PersonalInfo::button(std::string_view name) const {
  static const std::shared_ptr<components::DisplayButton> none;
  if (name == "rename") return rename_;
  auto it = buttons_.find(name);
  return it == buttons_.end() ? none : it->second;
}

void PersonalInfo::requestPlayerInfo() {
  // With a user id of 0 nothing is sent.
  if (services().info().user().id() == 0) return;
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_UPDATE_INFO_RQ>();
  send(rq, {.repeat = 2, .alertOnFailure = true},
       {.apply = applyPlayerRecord,
        // A refusal and a lost request leave their lines too; the sheet keeps its values.
        .fault = [](const handle::RequestFault& fault) {
          // A refusal logs its result code, a short or missing reply a fixed line; other failures
          // go straight to the shared handler, which is called in each case.
          if (fault.refused())
            log(frame::LogType::_SocketInfo, std::string(keys::kLogStatusReply) + std::to_string(fault.result));
          else if (fault.why == handle::RequestFailure::ShortBody || fault.why == handle::RequestFailure::NoReply)
            log(frame::LogType::_ErrorLog, std::string(keys::kLogStatusFailed));
          faults(keys::kLogStatusFailed)(fault);
        }});
  log(frame::LogType::_UserAction, std::string(keys::kLogStatusSent));
}

void PersonalInfo::guildJump() {
  scene::closeWindow(sharedAs(this));
  // The target is chosen in the success callback, once the guild has been asked for: id 0 leads to
  // the lobby, another id to the player's own guild. The callbacks capture nothing, since the
  // sheet is closed before they run, and a failure just leaves a log line.
  handle::AllianceManager::getAllianceInfo(
      [] {
        scene::switchModule(view::services().info().alliance().id() == 0 ? keys::kItemGuildLobby : keys::kItemMyGuild);
      },
      [] { log(frame::LogType::_ErrorLog, std::string(keys::kLogGuildFailed)); });
}

}  // namespace view::user
