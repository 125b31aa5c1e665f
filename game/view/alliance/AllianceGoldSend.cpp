/*
 * Lets the player set an amount of gold per post and sends the distribution. moduleAddStage counts
 * the holders of each post and builds the input rows; an edit in a field runs inputChange, which
 * works out the remaining funds and redraws the headline. doSend repeats that calculation, stops
 * if the result is negative, and otherwise sends the amounts. The post code is the common index of
 * fields_, holders_ and the amounts, so these must keep the same numbering. Leaving the window, by
 * its frame or after a success, leads back to the guild information.
 */
#include "game/view/alliance/AllianceGoldSend.h"

#include <algorithm>
#include <string>

#include "engine/value/Function.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/net/guild.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/GuildPopup.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/user/InputField.h"
#include "ui/display/BitmapText.h"

namespace view::alliance {
namespace {

namespace pg = model::progression;

constexpr double kHeadlineY = 60, kTop = 110, kLine = 62, kLabelX = 40, kFieldX = 200, kFieldW = 150, kFieldH = 46;
constexpr double kUnitX = 360, kHoldersX = 420, kGap = 6, kSendBelow = 50;
constexpr int kDigits = 7;
// The rows top to bottom by post code, and their labels.
constexpr uint32_t kRowPosts[] = {7, 6, 5, 4, 3, 2, 1};
// Paired by index with kRowPosts, so both lists must change together: index 0 is post 7 at y 110,
// index 6 is post 1 at y 482.
constexpr std::string_view kRowLabels[] = {"GVATXT0054", "GVATXT0058", "GVATXT0059", "GVATXT0060",
                                           "GVATXT0061", "GVATXT0062", "GVATXT0063"};

}  // namespace

std::shared_ptr<AllianceGoldSend> AllianceGoldSend::create() { return std::shared_ptr<AllianceGoldSend>(new AllianceGoldSend()); }

AllianceGoldSend::AllianceGoldSend() = default;

void AllianceGoldSend::moduleInit() {
  popupFrame(*this, kWidth, kHeight, keys::kTextGoldSendTitle, tap(&AllianceGoldSend::doReturn), 120);
}

void AllianceGoldSend::moduleAddStage() {
  auto& layer = freshLayer(*this, layer_);
  holders_ = pg::postCounts(services().info().alliance().members().getAll());
  for (size_t i = 0; i < std::size(kRowPosts); ++i) {
    const uint32_t post = kRowPosts[i];
    const double y = kTop + kLine * static_cast<double>(i);
    kit::label(layer, {.name = "label" + std::to_string(post), .x = kLabelX, .y = y + 10, .text = kRowLabels[i]});
    auto field = user::makeHintedInput(layer, kFieldX, y, kFieldW, kFieldH, kDigits, "");
    field->setName("amount" + std::to_string(post));
    field->setRestrict(std::string("0-9"));
    field->setText("0");
    // Listening starts after the first 0 is set, so filling a field here cannot run inputChange
    // while later rows are still missing.
    listen(field, rt::Event::CHANGE, &AllianceGoldSend::inputChange);
    fields_[post] = field;
    auto unit = kit::label(layer, {.name = "unit" + std::to_string(post), .x = kUnitX, .y = y + 10, .text = keys::kTextCoinUnit});
    // The holders follow the unit, however long the unit's word is.
    const double holdersX = unit ? std::max(kHoldersX, unit->x() + unit->width() + kGap) : kHoldersX;
    kit::label(layer, {.name = "holders" + std::to_string(post), .x = holdersX, .y = y + 10, .text = keys::kTextHolders,
                       .values = {rt::Value(static_cast<double>(holders_[post]))}});
  }
  kit::button(layer, {.name = "send", .x = kWidth / 2, .y = kHeight + kSendBelow, .text = keys::kTextSendGold,
                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceGoldSend::doSend)});
  // Draws the first headline, now that the rows exist and the amounts can be read.
  inputChange();
}

void AllianceGoldSend::moduleDelStage() {
  fields_ = {};
  headline_.reset();
  dropLayer(*this, layer_);
}

pg::PostAmounts AllianceGoldSend::amounts() const {
  pg::PostAmounts out{};
  // Starts at 1 because no row has post code 0; that slot keeps its initial 0. A post without a
  // field counts as 0 too.
  for (uint32_t post = 1; post < out.size(); ++post)
    if (fields_[post]) out[post] = pg::amountOf(fields_[post]->text());
  return out;
}

void AllianceGoldSend::inputChange() {
  // Without a layer there is nowhere to draw the headline, and remaining_ keeps its last value.
  if (!layer_) return;
  remaining_ = pg::remainingFunds(services().info().alliance().gold(), amounts(), holders_);
  shown(headline_, kit::label(*layer_, {.name = "headline", .x = kWidth / 2, .y = kHeadlineY, .text = keys::kTextFundsLeft,
                                        .values = {rt::Value(static_cast<double>(remaining_))}, .centred = true}));
}

void AllianceGoldSend::doSend() {
  // Calculated anew because the guild's funds may have changed since the last edit. A remainder of
  // exactly 0 passes: the funds may be spent to the last coin.
  inputChange();
  if (remaining_ < 0) {
    alert_ = prompt(prompts::GuildAssignFailed{{.onOk = tap(&AllianceGoldSend::closeAlert)}});
    return;
  }
  const auto sent = amounts();
  auto rq = std::make_shared<game::net::CS_PACK_GUILD_MONEY_DISTRIBUTION_RQ>();
  for (uint32_t v : sent) rq->miDistribution->push_back(v);
  // The count is that of the whole array, including the slot for post code 0, and so matches the
  // number of values pushed.
  rq->miCount = static_cast<uint8_t>(sent.size());
  // The funds of the reply are the guild's after the request, refused or not.
  auto keepFunds = [](uint32_t gold) { services().info().alliance().setGold(gold); };
  send(rq, {.changesState = true},
       {.apply =
            [sent, keepFunds](game::net::SC_PACK_GUILD_MONEY_DISTRIBUTION_RS& rs) {
              keepFunds(rs.miGuildMoney);
              auto own = services().info().alliance();
              // The amount is per member, so the player's own share is added whole: at post 3 with
              // 200 money and 500 sent for that post, the money becomes 700. The amounts are the
              // copy taken at sending, so later edits in the fields do not matter. The range test
              // guards the index.
              if (const uint32_t post = own.me().post(); post >= 1 && post <= 7) own.me().setMoney(own.me().money() + sent[post]);
              own.setGoldCD(0);
            },
        .show = [this] { alert_ = prompt(prompts::GuildAssigned{{.onOk = tap(&AllianceGoldSend::assigned)}}); },
        // A refusal still carries the guild's funds.
        .fault = [keepFunds, shown = guildFaults(faults(keys::kLogGoldSendReply))](const handle::RequestFault& fault) {
          // A fault without such a reply gives null here and leaves the funds as they are. The
          // shown called next is the captured fault handler, not the helper that replaces the
          // headline.
          if (auto rs = fault.refusedReply<game::net::SC_PACK_GUILD_MONEY_DISTRIBUTION_RS>()) keepFunds(rs->miGuildMoney);
          shown(fault);
        }});
}

void AllianceGoldSend::closeAlert() { closePrompt(alert_); }

void AllianceGoldSend::assigned() {
  closeAlert();
  doReturn();
}

void AllianceGoldSend::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::openWindow(keys::kItemInfoPop);
}

}  // namespace view::alliance
