/*
 * Lets a player write a declaration and apply to the guild picked in the lobby. The frame is built
 * once at init, while the layer with the name, input, counter and send button is rebuilt each time
 * the window goes on stage. Sending stops at a banned word; otherwise the request carries the
 * selected guild's id and the text, empty if the placeholder still stands. On success the guild is
 * copied into the player's applications first, then a prompt shows, and confirming it closes the
 * window.
 */
#include "game/view/alliance/AllianceApply.h"

#include <string>
#include <utility>

#include "engine/value/Function.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Prompts.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/Lang.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/GuildPopup.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/user/InputField.h"
#include "lib/util/StringReplace.h"
#include "ui/display/BitmapText.h"

namespace view::alliance {
namespace {

// The inner panel is centred in the window: 20 + 520 leaves 20 of the 560 free on the right.
constexpr double kInnerX = 20, kInnerY = 60, kInnerW = 520, kInnerH = 380, kNameY = 72;
constexpr double kBoxX = 45, kBoxY = 115, kBoxW = 470, kBoxH = 255, kCounterY = 380, kSendBelow = 50;

}  // namespace

std::shared_ptr<AllianceApply> AllianceApply::create() { return std::shared_ptr<AllianceApply>(new AllianceApply()); }

AllianceApply::AllianceApply() = default;

void AllianceApply::moduleInit() {
  // Read before the stage is built, because the input takes it as its hint and both the counter
  // and the send compare against it.
  default_ = lang(keys::kTextDefaultDeclaration);
  popupFrame(*this, kWidth, kHeight, keys::kTextApplyTitle, tap(&AllianceApply::close));
}

void AllianceApply::moduleAddStage() {
  auto& layer = freshLayer(*this, layer_);
  if (auto inner = components::nineRect(keys::kArtInner, kInnerW, kInnerH)) {
    inner->setX(kInnerX);
    inner->setY(kInnerY);
    layer.addChild(inner);
  }
  // Centred by hand, since the picture's width is known only once it is loaded.
  if (auto strip = kit::picture(layer, {.name = "nameStrip", .y = kNameY - 8, .art = keys::kArtTitleStrip}))
    strip->setX((kWidth - strip->width()) / 2);
  // With no guild selected the name line is left out and the rest of the window still builds.
  if (const auto guild = selectedGuild())
    kit::label(layer, {.name = "name", .x = kWidth / 2, .y = kNameY, .text = keys::kTextNameLine,
                       .values = {rt::Value(guild->name())}, .centred = true});
  input_ = user::makeHintedInput(layer, kBoxX, kBoxY, kBoxW, kBoxH, static_cast<int>(model::rules::kGuildDeclarationMax),
                                 default_, true);
  input_->setName("declaration");
  limitGuildInput(input_, model::rules::kGuildDeclarationMax);
  listen(input_, rt::Event::CHANGE, &AllianceApply::drawCounter);
  kit::button(layer, {.name = "send", .x = kWidth / 2, .y = kHeight + kSendBelow, .text = keys::kTextSendApplication,
                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceApply::sendApplication)});
  // The listener reports later changes only, so the full count is drawn here.
  drawCounter();
}

void AllianceApply::moduleDelStage() {
  counter_.reset();
  input_.reset();
  dropLayer(*this, layer_);
}

void AllianceApply::close() { scene::closeWindow(shared_from_this()); }

// Returns when the layer is gone, since the label needs it as its parent.
void AllianceApply::drawCounter() {
  if (!layer_) return;
  // The untouched placeholder counts as nothing typed, so the counter then shows the full maximum.
  const std::string typed = input_ && input_->text() != default_ ? input_->text() : std::string();
  const size_t used = model::rules::codeUnits(typed), max = model::rules::kGuildDeclarationMax;
  // Unsigned values: the test against max comes before the subtraction, so the remainder stops at
  // 0 and can't wrap.
  shown(counter_, kit::label(*layer_, {.name = "counter", .y = kCounterY, .text = keys::kTextCounter,
                                       .values = {rt::Value(static_cast<double>(used >= max ? 0 : max - used)),
                                                  rt::Value(static_cast<double>(max))}}));
  if (counter_) counter_->setX(kBoxX + kBoxW - counter_->width());
}

void AllianceApply::sendApplication() {
  const std::string text = input_ ? input_->text() : std::string();
  // A courtesy to the player: the server filters the words too.
  if (lib::RegExpStr::PingBi(text)) {
    prompt(prompts::BannedWord{});
    return;
  }
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_ADD_GUILD_RQ>();
  // The id comes from the same temporary settings that hold the lobby's choice, read at the moment
  // of sending.
  rq->miGuildId = services().settings().asTemp().SelectAllianceId();
  rq->miStr = text == default_ ? std::string() : text;
  // The record the window shows, copied when the reply comes: the waiting overlay keeps it the same.
  send(rq, kGuildChange,
       {.apply = [](game::net::SC_PACK_PLAYER_ADD_GUILD_RS&) { keepApplication(); },
        .show = [this] { prompt_ = prompt(prompts::GuildApplied{{.onOk = tap(&AllianceApply::applied)}}); },
        .fault = guildFaults(faults(keys::kLogApplyReply))});
}

// The prompt is closed before the window that holds its handle.
void AllianceApply::applied() {
  closePrompt(prompt_);
  close();
}

void keepApplication() {
  auto applys = services().info().allianceApplys();
  // Looked up by id first, so applying twice to one guild adds no second row. With no guild
  // selected nothing is added either.
  if (const auto shown = selectedGuild(); shown && !applys.getItem("id", rt::Value(static_cast<double>(shown->id())))) {
    // A new model is filled field by field, so the application list gets its own record and not
    // the lobby's.
    model::AllianceModel copy;
    copy.setAnnouncement(shown->announcement());
    copy.setCount(shown->count());
    copy.setId(shown->id());
    copy.setLeaderCardId(shown->leaderCardId());
    copy.setLeaderId(shown->leaderId());
    copy.setLeaderName(shown->leaderName());
    copy.setLevel(shown->level());
    copy.setName(shown->name());
    copy.setRank(shown->rank());
    applys.addItem(copy);
  }
  // Fired even when no row was added, so the lists redraw in either case.
  frame::g::event().runEventBridge(keys::kApplicationsChanged);
}

}  // namespace view::alliance
