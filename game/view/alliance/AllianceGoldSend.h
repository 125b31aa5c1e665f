#pragma once
// AllianceGoldSend: the fund distribution ("view_allianceGoldSend"): one amount of up to seven digits per
// post, president first, each with its holders; the headline shows the funds left as the amounts change.
// A distribution that would spend more than the funds is refused on the client; the request carries eight
// amounts by post code and the reply's funds are kept whatever its result.

#include <array>
#include <memory>

#include "engine/display/text/TextField.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::alliance {

class AllianceGoldSend : public ViewSprite {
  RT_CLASS(AllianceGoldSend, ViewSprite, "view.alliance.AllianceGoldSend")

 public:
  static std::shared_ptr<AllianceGoldSend> create();
  static constexpr double kWidth = 560, kHeight = 620;

  int64_t remaining() const { return remaining_; }

 protected:
  AllianceGoldSend();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  model::progression::PostAmounts amounts() const;
  void inputChange();
  void doSend();
  void closeAlert();
  void assigned();
  void doReturn();

  model::progression::PostCounts holders_{};
  int64_t remaining_ = 0;
  std::array<std::shared_ptr<rt::TextField>, 8> fields_{};
  std::shared_ptr<rt::Sprite> layer_;
  std::shared_ptr<ui::BitmapText> headline_;
  rt::Value alert_;
};

}  // namespace view::alliance
