#include "game/model/rules/cards/ScreenRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>


namespace model::cards {

namespace {

std::vector<std::string_view> currentLevelColumns(const EquipCardModel& equip, uint32_t from) {
  std::vector<std::string_view> columns;
  auto positive = [&](std::string_view c) { return equipStat(equip, c, from) > 0; };
  const uint32_t type = equip.Type();
  if (type == 2) {
    // Every positive one of the four, then only the first positive main stat: up to five.
    for (std::string_view c : {"Anger", "tenacity", "HpX", "Hp"})
      if (positive(c)) columns.push_back(c);
    for (std::string_view c : {"Att", "Pow", "Sp", "Hit", "dod", "seal", "sealres"}) {
      if (positive(c)) {
        columns.push_back(c);
        break;
      }
    }
  } else {
    for (auto c : equipPrimaryColumns(type)) {
      if (columns.size() >= 3) break;
      if (positive(c)) columns.push_back(c);
    }
  }
  for (auto c : equipSecondaryColumns()) {
    if (columns.size() >= 3) break;
    if (type == 2 && (c == "tenacity" || c == "HpX")) continue;
    if (positive(c)) columns.push_back(c);
  }
  return columns;
}

}  // namespace

std::vector<CompareLine> equipCompareLines(const EquipCardModel& equip, uint32_t from, uint32_t to, size_t lines,
                                           CompareBy by) {
  std::vector<std::string_view> columns;
  if (by == CompareBy::Current) {
    columns = currentLevelColumns(equip, from);
  } else if (equip.Type() == 2) {
    // The skill does not change with level, so the comparison shows values that do.
    columns = {"Anger", "tenacity", "HpX", "Hp"};
    for (std::string_view c : {"Att", "Pow", "Sp", "Hit", "dod", "seal", "sealres"}) {
      if (equipStat(equip, c, to) > 0) {
        columns.push_back(c);
        break;
      }
    }
  } else {
    for (const auto& line : equipStatLines(equip, to, lines)) columns.push_back(line.column);
  }
  std::vector<CompareLine> out;
  for (auto c : columns) {
    if (out.size() >= lines) break;
    const uint32_t before = equipStat(equip, c, from), after = equipStat(equip, c, to);
    out.push_back({c, before, after, equipStatText(c, before), equipStatText(c, after)});
  }
  return out;
}

namespace {

int64_t cut(double v) { return static_cast<int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0)); }

// One value: total T of attribute A at level v under the old columns (base b, flair f, attribute base ab,
// growth ag), moved to the new columns at level L.
int64_t previewed(int64_t total, int64_t attribute, uint32_t level, int64_t newLevel, uint32_t b, uint32_t f,
                  uint32_t ab, uint32_t ag, uint32_t b2, uint32_t f2, uint32_t ab2, uint32_t ag2) {
  const int64_t bonus = cut(static_cast<double>(total) - static_cast<double>(attribute) * f / 100.0 - b);
  const int64_t trained = cut(static_cast<double>(attribute) - ab - static_cast<double>(level) * ag / 10.0);
  const int64_t next = cut(ab2 + static_cast<double>(newLevel) * ag2 / 10.0 + static_cast<double>(trained));
  return cut(static_cast<double>(next) * f2 / 100.0 + b2 + static_cast<double>(bonus));
}

}  // namespace

CardCombat evolutionPreview(const RoleCardModel& o, const RoleCardModel& n, const CardCombat& now,
                            const CardAttributes& a, uint32_t oldLevel, int64_t newLevel) {
  CardCombat out;
  out.health = previewed(now.health, a.phy, oldLevel, newLevel, o.Chp(), o.CHpflair(), o.Cphy(), o.CphyAdd(), n.Chp(),
                         n.CHpflair(), n.Cphy(), n.CphyAdd());
  out.attack = previewed(now.attack, a.str, oldLevel, newLevel, o.Catt(), o.CAttflair(), o.Cstr(), o.CstrAdd(),
                         n.Catt(), n.CAttflair(), n.Cstr(), n.CstrAdd());
  out.mAttack = previewed(now.mAttack, a.magic, oldLevel, newLevel, o.Cpow(), o.CPowflair(), o.Cint(), o.CintAdd(),
                          n.Cpow(), n.CPowflair(), n.Cint(), n.CintAdd());
  out.speed = previewed(now.speed, a.agi, oldLevel, newLevel, o.Csp(), o.CSpflair(), o.Cagi(), o.CagiAdd(), n.Csp(),
                        n.CSpflair(), n.Cagi(), n.CagiAdd());
  return out;
}

FormationFallback formationFallback(FormationReader reader) {
  switch (reader) {
    case FormationReader::CardPopup: return {"GVD004101", "", "GVD004102"};
    case FormationReader::LearnedFormation: return {"GHZ00009", "GHZ00005", ""};
    case FormationReader::CandidateFormation: return {"GHZ00009", "GHZ00005", "", false};
    case FormationReader::FormationList: return {"GVSBA0006", formationNameStyle(0), ""};
    case FormationReader::BattleOwn: return {"GWF00008", "", ""};
    case FormationReader::BattleAssist: return {"GWF00007", "", ""};
    case FormationReader::AssistList: return {"GWD006006", formationNameStyle(0), ""};
    case FormationReader::ArenaLineUp: return {"GHZ00009", formationNameStyle(1), ""};
    case FormationReader::Inheritance: return {"GGC01005", "", ""};
  }
  return {};
}

bool battleFormationShown(std::string_view language) { return language != "id_id"; }

bool rerollAsks(const std::optional<ZhenfaModel>& candidate) { return candidate && candidate->quality() > 4; }

bool learnAsks(const std::optional<ZhenfaModel>& learned, const std::optional<ZhenfaModel>& candidate) {
  if (!learned || !candidate) return false;
  return learned->quality() > candidate->quality();
}

FormationText formationText(FormationReader reader, const std::optional<ZhenfaModel>& formation) {
  if (!formation) {
    const auto f = formationFallback(reader);
    return {std::string(f.name), std::string(f.nameStyle), std::string(f.description), f.learnEnabled};
  }
  return {std::to_string(formation->name()), std::string(formationNameStyle(static_cast<uint32_t>(
                                                 std::max(0, formation->quality())))),
          std::to_string(formation->describe()), true};
}

int32_t equipFrameGrade(int32_t quality) {
  const int32_t digit = std::abs(quality % 10);
  if (digit <= 2) return 0;
  if (digit <= 5) return digit;
  return 6;
}

std::string equipSmallFrame(int32_t quality) {
  return "art/equip_bg_" + std::to_string(equipFrameGrade(quality)) + ".png";
}

std::string equipBigFrame(int32_t quality) {
  return "art/equip_big_bg_" + std::to_string(equipFrameGrade(quality)) + ".png";
}

std::string_view levelCapMark(uint32_t level, uint32_t levelCap, uint32_t evolves, bool big) {
  if (level < levelCap) return "";
  if (evolves == 1) return big ? "art/evolveBigIcon.png" : "art/evolveSmallIcon.png";
  return big ? "art/maxBigIcon.png" : "art/maxSmallIcon.png";
}

std::string sectEmblem(uint32_t sect) { return "img_mp_" + std::to_string(sect); }

std::string breakthroughImage(uint32_t level) {
  if (level == 0) return "";
  return "img_tpLvB_" + std::to_string(level);
}

std::string gradeColourText(int32_t quality) { return "GGQ3000" + std::to_string(quality); }

std::vector<RoleCardModel> cardAlbum(const RoleCardModel_ArrayLib& cards) {
  std::vector<RoleCardModel> out;
  for (const auto& card : cards.getAll()) {
    if (card.Ctujian() > 0) out.push_back(card);
  }
  return out;
}

namespace {

std::optional<int64_t> stepped(uint32_t number, int step) {
  const int64_t n = static_cast<int64_t>(number) + step;
  if (n < 0) return std::nullopt;
  return n;
}

}  // namespace

std::optional<RoleCardModel> cardAlbumNeighbour(const RoleCardModel_ArrayLib& cards, uint32_t number, int step) {
  const auto n = stepped(number, step);
  if (!n) return std::nullopt;
  return cards.getItemArr({"Ctujianno", "Ctujian"}, {static_cast<double>(*n), 1}, {"==", "=="}, {true, true});
}

std::vector<EquipCardModel> equipAlbum(const EquipCardModel_ArrayLib& equips) {
  std::vector<EquipCardModel> out;
  for (const auto& equip : equips.getAll()) {
    if (equip.display() == 1) out.push_back(equip);
  }
  return out;
}

std::optional<EquipCardModel> equipAlbumNeighbour(const EquipCardModel_ArrayLib& equips, uint32_t number, int step) {
  const auto n = stepped(number, step);
  if (!n) return std::nullopt;
  return equips.getItemArr({"tujianno", "display"}, {static_cast<double>(*n), 1}, {"==", "=="}, {true, true});
}

std::vector<ItemDataModel> materialBag(const ItemDataModel_ArrayLib& items) {
  std::vector<ItemDataModel> out;
  for (const auto& item : items.getAll()) {
    if (item.Itemtype() == 3 && item.display() == 1) out.push_back(item);
  }
  return out;
}

MaterialTip materialTip(const ItemDataModel& item, bool stageOpen) {
  if (item.loot1() == 0) return {};
  return {true, stageOpen, stageOpen ? "GZA00130" : "GZA00132"};
}

std::vector<ItemDataModel> itemSaleConfirmation(const std::vector<ItemDataModel>& sold) {
  std::vector<ItemDataModel> out;
  for (const auto& item : sold) {
    if (std::abs(item.quality()) >= 4) out.push_back(item);
  }
  std::stable_sort(out.begin(), out.end(), [](const ItemDataModel& a, const ItemDataModel& b) {
    const int32_t qa = std::abs(a.quality()), qb = std::abs(b.quality());
    if (qa != qb) return qa > qb;
    return a.Itemid() > b.Itemid();
  });
  return out;
}

bool equipSaleAsks(const std::vector<EquipCardModel>& sold) {
  return std::any_of(sold.begin(), sold.end(), [](const EquipCardModel& e) { return e.quality() >= 4; });
}

std::vector<RoleCardModel> cardSaleConfirmation(const std::vector<RoleCardModel>& sold) {
  std::vector<RoleCardModel> out;
  for (const auto& card : sold) {
    if (card.Cquality() >= 4 && card.Cquality() != 13) out.push_back(card);
  }
  std::stable_sort(out.begin(), out.end(), [](const RoleCardModel& a, const RoleCardModel& b) {
    return std::abs(a.Cquality()) > std::abs(b.Cquality());
  });
  return out;
}

bool soundPlays(std::string_view name) { return !name.empty() && name != "0"; }

int32_t shakePixels(uint32_t screenEffect) {
  if (screenEffect <= 1) return 0;
  return screenEffect == 2 ? 10 : 20;
}

std::vector<TimedStep> hitSteps(const EffectDisplayModel& row, const HitContext& context) {
  std::vector<TimedStep> out;
  const uint32_t move = row.attackMoveType();
  if (context.carriesAttacker && row.zsSkillOpenType() != 0) out.push_back({HitStep::Banner, row.zsSkillTime()});
  if (row.locusId() != 0) out.push_back({HitStep::Projectile, row.locusTime()});
  if (context.carriesAttacker) {
    if (move != 0 && move != 11 && move != 12) out.push_back({HitStep::AttackerMove, row.attackMoveTime()});
    if (row.attackSkillId() != 0) out.push_back({HitStep::AttackerMovie, row.attackSkillTime()});
    if (soundPlays(row.attackSound())) out.push_back({HitStep::AttackerSound, row.attackSoundTime()});
  }
  out.push_back({HitStep::Numbers, row.showNumber()});
  // Row 9 never makes the target react.
  if (context.targetReacts && row.id() != 9) out.push_back({HitStep::TargetReaction, row.enemyMoveTime()});
  if (row.enemySkillId() != 0) out.push_back({HitStep::TargetMovie, row.enemySkillTime()});
  if (soundPlays(row.enemySound())) out.push_back({HitStep::TargetSound, row.enemySoundTime()});
  if (shakePixels(row.screenEffect()) > 0) out.push_back({HitStep::Shake, row.screenEffectTime()});
  std::stable_sort(out.begin(), out.end(),
                   [](const TimedStep& a, const TimedStep& b) { return a.startMs < b.startMs; });
  return out;
}

std::optional<uint32_t> dropMovie(int32_t dropKind) {
  if (dropKind == 1) return 201;
  if (dropKind >= 2 && dropKind <= 4) return 203;
  if (dropKind == 5) return 202;
  return std::nullopt;
}

double projectileSeconds(double replaySpeed) { return replaySpeed > 0 ? 0.33 / replaySpeed : 0.33; }

std::string moviePath(std::string_view info) {
  std::string path = "assets/movie/view.game.effect.";
  path += info;
  path += ".as3Movie";
  return path;
}

std::string soundPath(std::string_view name) {
  std::string path = "assets/sound/";
  path += name;
  path += ".mp3";
  return path;
}

MarkerChoice TargetMarkers::next(int32_t marker) {
  MarkerChoice out;
  switch (marker) {
    case 2: case 14:
      exchanged_ = false;
      if (marker == 14) out.row = 14;
      else out.skillRow = true;
      break;
    case 3: case 5: out.skillRow = true; break;
    case 0: out.row = 11; break;
    case 1: out.row = 10; break;
    case 6: out.row = 13; out.roles = MarkerRoles::TargetOnly; break;
    case 7: case 10:
      exchanged_ = !exchanged_;
      out.row = marker == 7 ? 8 : 7;
      out.roles = exchanged_ ? MarkerRoles::Exchanged : MarkerRoles::AsIs;
      break;
    case 12: out.row = 11; out.roles = MarkerRoles::Exchanged; break;
    case 13: out.row = 10; out.roles = MarkerRoles::Exchanged; break;
    case 4: out.immune = true; break;
    default: break;  // 8, 9 and 11 only bound which changes belong to a hit
  }
  return out;
}

std::optional<uint32_t> buffPhaseRow(int32_t marker) {
  if (marker == 0) return 11;
  if (marker == 1) return 10;
  if (marker == 6) return 13;
  return std::nullopt;
}

bool keepsAttackerOut(uint32_t row) { return row == 3 || row == 5 || row == 6; }

MoviePlacement moviePlacement(MovieUse use, const MovieScene& scene, int32_t isRotation) {
  const bool turnable = isRotation == 1;
  const uint32_t move = scene.attackMoveType;
  auto onTarget = [&] {
    if (move == 9) return MoviePlace::StrikeBeforeAttacker;
    if (move == 11 || move == 12) return MoviePlace::TargetStands;
    return MoviePlace::TargetHome;
  };
  switch (use) {
    case MovieUse::AttackerMovie: {
      MoviePlace place = MoviePlace::AttackerHome;
      if (move >= 2 && move <= 8) place = MoviePlace::StrikeBeforeTarget;
      if (move == 11 || move == 12) place = MoviePlace::AttackerStands;
      return {place, turnable && scene.attackerIsEnemy, scene.boss};
    }
    case MovieUse::TargetMovie:
      if (scene.targetMovieType != 1) return {MoviePlace::TargetHalfCentre, false, false};
      return {onTarget(), turnable && !scene.targetIsEnemy, scene.boss};
    case MovieUse::Immunity: return {onTarget(), turnable && scene.targetIsEnemy, scene.boss};
    case MovieUse::Drop: return {MoviePlace::TargetHome, false, scene.boss};
    case MovieUse::Projectile: return {MoviePlace::Path, false, false};
    case MovieUse::Buff: return {MoviePlace::BuffCard, false, scene.boss};
  }
  return {};
}

std::vector<RelationLine> relationLines(bool hasRelations, const std::vector<RelationState>& relations) {
  std::vector<RelationLine> out(3);
  if (!hasRelations) {
    out[1].text = "GVD004040";
    return out;
  }
  for (size_t i = 0; i < relations.size() && i < 3; ++i) {
    const auto& r = relations[i];
    RelationLine& line = out[i];
    if (!r.open) {
      line = {true, "", "GWD004101", static_cast<uint32_t>(i + 3)};
    } else if (r.row.condition1() != 0) {
      line = {true, "", r.active ? "GWD004100" : "GWD004101", 0};
    }
  }
  return out;
}

std::string missingMovieLog(uint32_t id, bool projectile) {
  const std::string head = projectile ? "[通知:策划/美术]播放弹道终止.没有文档 effectFPS 中找到 id:"
                                      : "[通知:策划/美术]没有文档 effectFPS 中找到 id:";
  return head + std::to_string(id) + "的配置文件!";
}

std::string movieAssetMissingLog(std::string_view info) {
  return "[通知:美术]GameEffect 未找到 : view.game.effect." + std::string(info) + " 动画!";
}

std::string movieUnpackFailedLog(std::string_view info) {
  return "[通知:美术]GameEffect 解压失败 : view.game.effect." + std::string(info) + " 动画!";
}

std::string missingCardTypeLog(uint32_t planId) { return "[通知:策划]获取人物卡牌表缺少ID:" + std::to_string(planId); }

std::string missingPassiveLog(uint32_t id) {
  return "被动技能配置read.skillPassive中没有" + std::to_string(id) + "的技能!";
}

std::string missingBuffInfoLog(int32_t buffId, bool removing) {
  return std::string(removing ? "[通知:策划/美术] effectBuffInfo 表中缺乏buff的ID : "
                              : "[通知:策划/美术] effectBuffInfo 表中缺乏 buff 的ID : ") +
         std::to_string(buffId);
}

std::string missingBuffDisplayLog(int32_t buffId, bool removing) {
  return std::string(removing ? "[通知:策划/美术] effectBuffDisplay 特效展示表缺乏buff的ID : "
                              : "[通知:策划/美术] effectBuffDisplay 特效展示表缺乏 buff 的 ID : ") +
         std::to_string(buffId);
}

}  // namespace model::cards
