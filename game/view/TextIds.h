#pragma once
// The text ids that more than one feature shows, each declared once here (with its Chinese text), or named
// here after the model's text ids when a lower layer shows them too; a feature's own header names its use
// after it (`kTextClearTitle = texts::kGZD00017`).

#include <string_view>
#include "game/model/TextIds.h"

namespace view::texts {

inline constexpr std::string_view kBZ000031 = "BZ000031";  // 确定
inline constexpr std::string_view kBZ100031 = "BZ100031";  // 进入论坛
inline constexpr std::string_view kGGI10010 = "GGI10010";  // %s
inline constexpr std::string_view kGGI10011 = "GGI10011";  // %s
inline constexpr std::string_view kGGI70009 = "GGI70009";  // 提示
inline constexpr std::string_view kGGN50001 = "GGN50001";  // %s
inline constexpr std::string_view kGGN50002 = "GGN50002";  // %s
inline constexpr std::string_view kGGN50003 = "GGN50003";  // %s
inline constexpr std::string_view kGGN60001 = "GGN60001";  // 公告
inline constexpr std::string_view kGGN60002 = "GGN60002";  // 暂无公告。
inline constexpr std::string_view kGGN60003 = "GGN60003";  // —
inline constexpr std::string_view kGGN60004 = "GGN60004";  // 公告加载中…
inline constexpr std::string_view kGGQ50004 = "GGQ50004";  // 确定
inline constexpr std::string_view kGGS00002 = "GGS00002";  // 队伍中
inline constexpr std::string_view kGGTIP0011 = "GGTIP0011";  // 网络不稳定，请稍后再试
inline constexpr std::string_view kGGTIP0012 = "GGTIP0012";  // 添加好友成功
inline constexpr std::string_view kGGTIP0017 = "GGTIP0017";  // 留言已发送
inline constexpr std::string_view kGGTIP0030 = "GGTIP0030";  // %s级开启
inline constexpr std::string_view kGHZ00009 = "GHZ00009";  // 尚未学习阵法
inline constexpr std::string_view kGHZ00015 = "GHZ00015";  // 不再提示
inline constexpr std::string_view kGHZ00021 = "GHZ00021";  // %s
using ::texts::kGLEW0002;  // 提示
inline constexpr std::string_view kGVABA0009 = "GVABA0009";  // 战力：%s
inline constexpr std::string_view kGVATXT0005 = "GVATXT0005";  // 输入帮派ID
inline constexpr std::string_view kGVD00002 = "GVD00002";  // 万能碎片：%s
inline constexpr std::string_view kGVD004070 = "GVD004070";  // %s
inline constexpr std::string_view kGVFTIP00004 = "GVFTIP00004";  // 花费%s银两清除冷却时间？
inline constexpr std::string_view kGVFTIP00010 = "GVFTIP00010";  // 花费%s友情点，冷却已清除
inline constexpr std::string_view kGVFTIP00011 = "GVFTIP00011";  // 花费%s元宝，冷却已清除
inline constexpr std::string_view kGVFTIP10004 = "GVFTIP10004";  // 花费%s元宝清除冷却时间？
inline constexpr std::string_view kGVSBA0003 = "GVSBA0003";  // 提供经验:%s
inline constexpr std::string_view kGVSBA0006 = "GVSBA0006";  // 无阵法
inline constexpr std::string_view kGVSBT0001 = "GVSBT0001";  // 强化
inline constexpr std::string_view kGVSTI0003 = "GVSTI0003";  // 选择材料
inline constexpr std::string_view kGVSTX0026 = "GVSTX0026";  // 万
inline constexpr std::string_view kGWB02004 = "GWB02004";  // 确定
inline constexpr std::string_view kGWD004025 = "GWD004025";  // 关闭
inline constexpr std::string_view kGWD006016 = "GWD006016";
inline constexpr std::string_view kGWE00006 = "GWE00006";  // 页面加载失败
inline constexpr std::string_view kGWE00007 = "GWE00007";  // 页面没有打开，请检查网络后重试。
inline constexpr std::string_view kGZA11005 = "GZA11005";  // %s小时后可助战
inline constexpr std::string_view kGZA11007 = "GZA11007";  // %s
inline constexpr std::string_view kGZD00007 = "GZD00007";  // 取消
using ::texts::kGZD00009;  // 确定
using ::texts::kGZD00017;  // 提示
using ::texts::kGZD10002;  // %s
inline constexpr std::string_view kGZE00007 = "GZE00007";  // %s
inline constexpr std::string_view kGZE00009 = "GZE00009";  // %s
inline constexpr std::string_view kGZE00012 = "GZE00012";  // 在线
inline constexpr std::string_view kGZE01013 = "GZE01013";  // 点击输入留言
inline constexpr std::string_view kGZF00013 = "GZF00013";  // 元宝不足
inline constexpr std::string_view kPVP00040 = "PVP00040";  // Lv.%s
inline constexpr std::string_view kSWG00111 = "SWG00111";  // 重新加载
inline constexpr std::string_view kSWG00112 = "SWG00112";  // 关闭

}  // namespace view::texts
