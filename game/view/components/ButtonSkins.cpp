/*
 * Keeps the art of the shared buttons in two constant tables and finds a row by linear search, by
 * number in one and by name in the other. A skin row that stops after its three pictures takes the
 * defaults of the struct: no hit area and a kept label field. To switch the label field off, a row
 * must also spell out both hit sizes, which is why some carry two zeros before false.
 */
#include "game/view/components/ButtonSkins.h"

namespace view::components {

namespace {

// clang-format off
constexpr ButtonSkin kSkins[] = {
    {1, "art/btn_a_1.png", "art/btn_a_on_1.png", "art/btn_c_1.png"},
    {2, "art/btn_a_2.png", "art/btn_a_on_2.png", "art/btn_c_2.png"},
    {3, "art/btn_a_3.png", "art/btn_a_on_3.png", "art/btn_c_3.png"},
    {4, "art/btn_a_4.png", "art/btn_a_on_4.png", "art/btn_c_4.png"},
    {10, "art/btn_b_1.png", "art/btn_b_on_1.png", "art/btn_c_1.png"},
    {11, "art/btn_b_2.png", "art/btn_b_on_2.png", "art/btn_c_2.png"},
    {12, "art/btn_b_3.png", "art/btn_b_on_3.png", "art/btn_c_3.png"},
    {13, "art/btn_b_4.png", "art/btn_b_on_4.png", "art/btn_c_4.png"},
    {14, "art/login_btn01.png", "art/login_btn01_on.png", "art/login_btn01_gray.png"},
    {15, "art/login_btn02.png", "art/login_btn02_on.png", "art/login_btn02_gray.png"},
    {16, "art/close.png", "", "", 0, 0, false},
    {17, "art/gonggao_close.png", "", "", 110, 110, false},
    {18, "art/gonggao_rush.png", "art/gonggao_rush.png", "art/gonggao_rush_gray.png", 110, 110, false},
    {19, "art/bt_back.png", "", "", 90, 100, false},
    {20, "art/btn_d_1.png", "", ""},
    {21, "art/fang_btn.png", "", ""},
    {22, "art/blubox_close.png", "", "", 0, 0, false},
    {23, "art/lingqu_btn.png", "", ""},
    {24, "art/lingjiang_btn.png", "", ""},
    {25, "art/tanchu_close.png", "", "", 0, 0, false},
    {26, "art/xuanqu_back.png", "", ""},
    {27, "art/pvplingjiangbtn.png", "", ""},
    {28, "art/bp_gonggao.png", "", ""},
    {29, "art/btn_choujiang.png", "", "", 0, 0, false},
    {30, "art/btn_goumai.png", "", "", 0, 0, false},
    {31, "art/btn_qifu.png", "", "", 0, 0, false},
    {32, "art/btn_xiulian.png", "", "", 0, 0, false},
    {33, "art/btn_chakan.png", "", "", 0, 0, false},
    {34, "art/btn_goumai.png", "", "", 0, 0, false},
    {35, "art/btn_gongzhan.png", "", "", 0, 0, false},
    {36, "art/btn_genghuan.png", "", "", 0, 0, false},
    {37, "art/btn_kongbai.png", "", "", 90, 110, true},
    {38, "art/btn_jingong.png", "", "", 0, 0, false},
    {39, "art/bangpai_sousuo.png", "", "", 0, 0, false},
    {40, "art/bangpai_fasong.png", "", ""},
    {41, "art/btnred1.png", "", ""},
    {42, "art/btnred2.png", "", ""},
    {43, "art/btn_duihuan.png", "", ""},
    {10001, "art/bt_orange_big.png", "art/bt_orange_big.png", "art/bt_gray_big.png"},
    {11001, "art/haoyou_fasong2.png", "", ""},
    {12001, "art/gRoundBtn.png", "", ""},
};

// These names are lookup keys compared byte for byte, so changing a character or the file's text
// encoding breaks the callers that pass them. Some art also appears in the table above, but the
// two tables are independent and a change in one does not reach the other.
constexpr ButtonKind kKinds[] = {
    {"橙色胖按钮", "art/bt_orange_big.png", false},
    {"绿色返回", "art/bt_back.png", true},
    {"大香肠", "art/bt_fly_bg.png", false},
    {"小香肠", "art/bt_fly_small.png", false},
    {"小方块", "art/bt_create_user.png", false},
};
// clang-format on

}  // namespace

// The ids have gaps, so they cannot serve as an index: 11 is the sixth row, and 5 matches nothing
// and gives null. The pointer refers to static data, stays valid for the whole run and must not be
// freed.
const ButtonSkin* buttonSkin(int32_t id) {
  for (const auto& s : kSkins)
    if (s.id == id) return &s;
  // Callers have to handle null, as no default skin is substituted.
  return nullptr;
}

// Only an exact match counts; a name with an extra space gives null.
const ButtonKind* buttonKind(std::string_view kind) {
  for (const auto& k : kKinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

}  // namespace view::components
