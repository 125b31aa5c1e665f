#pragma once
// Multi-key stable bucket sort of row lists: a chain of rules (a field of the row, a field of a row looked
// up in a table, or a computed value), each ascending or descending, with modes that put a value first,
// order by a list of values, or drop rows. The input list is never changed. Not re-entrant.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Function.h"
#include "engine/value/Value.h"

namespace lib {

class ObjectArraySort {
 public:
  static constexpr const char* SORT_NUMBER_SMAILL_BIG = "number_smail_big";
  static constexpr const char* SORT_VER_IN_START = "ver_in_start";
  static constexpr const char* SORT_VER_ON_ARRAY = "ver_on_array";
  static constexpr const char* SORT_REVERSE_VER_ON_ARRAY = "ver_reverse_on_array";
  static constexpr const char* SORT_VER_DEL_ARRAY = "ver_del_array";

  // A table searched by a lookup: the first row whose column equals the value, or null.
  using Table = std::function<rt::Value(const std::string& column, const rt::Value& value)>;

  struct SortItem {
    int t = 1;
    std::string p;
    rt::Value d;
    rt::Value a;
    std::string s;
    bool o = true;
    size_t l = 0;
    std::string n;
  };
  struct Shining {
    std::string n;
    Table o;
    std::string p_p;
    rt::Value p_d;
    std::string t_p;
  };
  struct ArgSpec {
    std::string type;  ///< "this" or "shining"
    std::string info;  ///< the lookup's name for "shining"
  };
  struct SortFunction {
    std::string n;
    rt::Function o;
    std::vector<ArgSpec> a;
  };

  // Raises std::invalid_argument when a name is not among the records or a list mode has no values list.
  static std::vector<rt::Value> sort(const std::vector<rt::Value>& list, const std::vector<SortItem>& rules,
                                     const std::vector<Shining>& lookups = {},
                                     const std::vector<SortFunction>& functions = {});

  static SortItem getSortItem_p(const std::string& p, const rt::Value& defaultVer, const std::string& sortType,
                                bool order = true, const rt::Value& addVer = rt::Value::null());
  static SortItem getSortItem_shining(const std::string& shiningName, const std::string& p,
                                      const rt::Value& defaultVer, const std::string& sortType, bool order = true,
                                      const rt::Value& addVer = rt::Value::null());
  static SortItem getSortItem_function(const std::string& functionName, const std::string& sortType,
                                       bool order = true);
  static Shining getSortShining(const std::string& shiningName, Table table, const std::string& parent_p,
                                const rt::Value& default_parent, const std::string& this_p);
  static SortFunction getSortFunction(const std::string& functionName, rt::Function method, std::vector<ArgSpec> args);
};

}  // namespace lib
