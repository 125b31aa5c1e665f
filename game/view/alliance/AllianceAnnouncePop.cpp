/*
 * Edits the own guild's announcement in a popup and stores it once the server has accepted it.
 * Going on stage builds a fresh layer from the guild model, and each change of the input redraws
 * the count of characters left. OK first tests the raw input for banned words, then sends the text
 * with the placeholder turned into an empty string. A success writes that same text into the
 * model, fires the change event and swaps the window for a confirmation prompt.
 */
#include "game/view/alliance/AllianceAnnouncePop.h"

#include <string>

#include "engine/value/Function.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/rules/GuildLobby.h"
#include "game/net/guild.h"
#include "game/view/Lang.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/GuildPopup.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/user/InputField.h"
#include "lib/util/StringReplace.h"
#include "ui/display/BitmapText.h"

namespace view::alliance {
namespace {

constexpr double kNameY = 60, kBoxX = 45, kBoxY = 110, kBoxW = 470, kBoxH = 260, kCounterY = 380, kOkBelow = 50;
// One limit serves the stored text put into the input, the input itself and the counter, so the
// three can't disagree.
constexpr size_t kMax = 100;

}  // namespace

std::shared_ptr<AllianceAnnouncePop> AllianceAnnouncePop::create() {
  auto p = std::shared_ptr<AllianceAnnouncePop>(new AllianceAnnouncePop());
  p->placeholder_ = lang(keys::kTextDefaultAnnouncement);
  return p;
}

AllianceAnnouncePop::AllianceAnnouncePop() = default;

void AllianceAnnouncePop::moduleAddStage() {
  // The frame is put on the window itself and not on the layer, so it must be built once only,
  // however often the window goes on stage.
  if (!framed_) {
    popupFrame(*this, kWidth, kHeight, keys::kTextAnnounceTitle, tap(&AllianceAnnouncePop::doReturn));
    framed_ = true;
  }
  auto& layer = freshLayer(*this, layer_);
  auto own = services().info().alliance();
  kit::label(layer, {.name = "name", .x = kWidth / 2, .y = kNameY, .text = keys::kTextNameLine,
                     .values = {rt::Value(own.name())}, .centred = true});
  input_ = user::makeHintedInput(layer, kBoxX, kBoxY, kBoxW, kBoxH, static_cast<int>(kMax), placeholder_, true);
  input_->setName("announcement");
  // Cut before it goes in, so a stored text longer than the limit can't start the input above 100
  // code units.
  input_->setText(std::string(model::rules::cutToCodeUnits(own.announcement(), kMax)));  // empty stays empty
  limitGuildInput(input_, kMax);
  listen(input_, rt::Event::CHANGE, &AllianceAnnouncePop::inputChange);
  kit::button(layer, {.name = "ok", .x = kWidth / 2, .y = kHeight + kOkBelow, .text = keys::kTextAnnounceOk,
                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceAnnouncePop::doOk)});
  // Draws the first counter, since no change event has come yet.
  inputChange();
}

void AllianceAnnouncePop::moduleDelStage() {
  input_.reset();
  counter_.reset();
  dropLayer(*this, layer_);
}

// A text equal to the placeholder counts as empty, even if the player typed it. The counter and
// the request both read the input through here, so the hint is neither counted nor sent.
std::string AllianceAnnouncePop::typed() const {
  const std::string t = input_ ? input_->text() : std::string();
  return t == placeholder_ ? std::string() : t;
}

void AllianceAnnouncePop::inputChange() {
  if (!layer_) return;
  const size_t used = model::rules::codeUnits(typed());
  // The subtraction is unsigned, so a full input is caught first: 30 used gives 70 left, 100 or
  // more gives 0.
  shown(counter_, kit::label(*layer_, {.name = "counter", .y = kCounterY, .text = keys::kTextCounter,
                                       .values = {rt::Value(static_cast<double>(used >= kMax ? 0 : kMax - used)),
                                                  rt::Value(static_cast<double>(kMax))}}));
  // The label's width depends on its digits, so it is placed after it is built, with its right
  // edge on the box's right edge at 45 + 470 = 515.
  if (counter_) counter_->setX(kBoxX + kBoxW - counter_->width());
}

void AllianceAnnouncePop::doOk() {
  const std::string raw = input_ ? input_->text() : std::string();
  // A courtesy to the player: the server filters the words too.
  if (lib::RegExpStr::PingBi(raw)) {
    alert_ = prompt(prompts::BannedWord{{.onOk = tap(&AllianceAnnouncePop::closeAlert)}});
    return;
  }
  const std::string text = typed();
  auto rq = std::make_shared<game::net::CS_PACK_MODIFY_GUILD_ANNOUNCEMENT_RQ>();
  rq->miStr = text;
  send(rq, kGuildChange,
       {.apply =
            [text](game::net::SC_PACK_MODIFY_GUILD_ANNOUNCEMENT_RS&) {
              // The text sent is the text stored: the waiting overlay kept the input as it was.
              services().info().alliance().setAnnouncement(text);
              frame::g::event().runEventBridge(keys::kAnnouncementChanged);
            },
        .show = &AllianceAnnouncePop::announced,
        .fault = guildFaults(faults(keys::kLogAnnounceReply))});
}

// The window goes at once; the prompt stays until the player confirms it.
void AllianceAnnouncePop::announced() {
  alert_ = prompt(prompts::GuildNoticeChanged{{.onOk = tap(&AllianceAnnouncePop::confirmed)}});
  doReturn();
}

void AllianceAnnouncePop::confirmed() {
  closeAlert();
  doReturn();
}

void AllianceAnnouncePop::closeAlert() { closePrompt(alert_); }

void AllianceAnnouncePop::doReturn() {
  // This runs twice after a success, from announced() and again when the prompt is confirmed. The
  // parent test makes the second call do nothing once the window is off the stage.
  if (parent()) scene::closeWindow(shared_from_this());
}

}  // namespace view::alliance
