#pragma once
// ListMacDo: picks the one hardware address that identifies the device and rejects fake ones. The score
// of an address is its number of distinct characters, less one for a "-" and one more for a ":" (the
// distinct hex digits of the usual forms); below 3 counts as fake (all zeros, repeated digits).
//
// EXAMPLE:
//   std::string mac = ListMacDo::getHardwareMac("android", NetworkMAC::MACNameList());

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lib {

// Interface name to plain address, in the order the table yields its entries.
using MacNameTable = std::vector<std::pair<std::string, std::string>>;

class ListMacDo {
 public:
  // With "ios", the first good one of en0, en1, en2; else (or failing those) the best-scoring entry.
  // "" when the result is fake.
  static std::string getHardwareMac(std::string_view type, const MacNameTable& nameTable);
  // "" for an empty text, and (with the warning "检测到假MAC : " + text) for a fake one; else the text.
  static std::string isOkMac(std::string_view text);
  static int score(std::string_view address);
};

}  // namespace lib
