#pragma once
// CampaignSource: what the campaign screens read of the campaign progression (which chapters and stages
// are open) and of the player's progress, behind one small interface. The program's reads the global
// root's controller; tests install their own.

#include <cstdint>
#include <memory>
#include <vector>

#include "game/model/read_copy.h"
#include "game/model/rules/cards/CampaignRules.h"

namespace view::copy {

class CampaignSource {
 public:
  virtual ~CampaignSource() = default;
  // The open chapters of kind 1 or 2, highest id first.
  virtual std::vector<model::CopyBigModel> chapters(int32_t kind) = 0;
  // The activity chapters running now, in table order.
  virtual std::vector<model::ActivityMessageModel> activities() = 0;
  // The open stages of a chapter, highest id first.
  virtual std::vector<model::CopySmallModel> stages(int32_t chapterId) = 0;

  // The source in use: the installed one, else the program's.
  static CampaignSource& current();
  static void install(std::shared_ptr<CampaignSource> source);

  // The player's progress rows and the main progress mark, as the rules read them.
  static model::cards::Progress progress();
  static int32_t mainProgress();
  // The open flags of a chapter's stages and of the stage its condition names.
  static model::cards::OpenFlags chapterFlags(int32_t chapterId);

 private:
  // Whether a stage is open; only the chapter flags ask.
  virtual bool gateOpen(int32_t gateId) = 0;
};

}  // namespace view::copy
