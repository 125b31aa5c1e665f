#pragma once
// Value indexes over row lists: per list and key column, a map from a value (primitives by their text
// form, objects by identity) to the rows that hold it, in list order. An index is a snapshot; the owner
// rebuilds it after changes, or keeps it with appendRow/removeRow when it changes the list itself.
// Class-wide and not re-entrant; a list's index goes when the list does.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Value.h"

namespace lib {

class ObjectPointer {
 public:
  using List = std::shared_ptr<rt::Array>;

  // A row without the key goes under `defaultValue`, or is left out when it is null or undefined.
  static void createArray(const List& list, const std::string& key, const rt::Value& defaultValue = rt::Value::null());
  static void createArrayKeyList(const List& list, const std::vector<std::string>& keys,
                                 const std::vector<rt::Value>& defaults = {});
  // The same, except that an index it built over the same rows, in the same order, holding the same key
  // values (rows appended since through appendRow included) is kept as it is: it would come out the same.
  // Constant time while neither the list (its version) nor any row entered in an index (watched) was
  // written since the index last matched; rows only appended since are entered alone. Otherwise the rows
  // are compared once, and a match is taken as the new starting point.
  static void refreshArrayKeyList(const List& list, const std::vector<std::string>& keys,
                                  const std::vector<rt::Value>& defaults = {});
  // The empty key drops the list's whole index.
  static void clearArray(const List& list, std::string_view key = "");
  static bool hasArray(const List& list);
  static bool hasArrayKey(const List& list, std::string_view key);
  // Enters a row just appended to the list under every indexed key (with each key's default).
  static void appendRow(const List& list, const rt::Value& row);
  // Takes a row out of every indexed key, called once the list no longer holds it. False, changing
  // nothing, when some key does not hold the row under its present value (the index is stale): the owner
  // rebuilds then. When that removal was the list's one change since the index last matched, the index
  // stays matched, so a run of removals with refreshes between indexes no row again.
  static bool removeRow(const List& list, const rt::Value& row);
  // The row count the index was built with, kept by appendRow and removeRow; 0 without an index.
  static size_t indexedLength(const List& list);
  // The first row under the value, or null.
  static rt::Value getArrayItem(const List& list, std::string_view key, const rt::Value& value);
  // Every row under the value, in list order.
  static std::vector<rt::Value> getArrayList(const List& list, std::string_view key, const rt::Value& value);

  // How many times every row of a list was indexed (createArray aside), for the tests.
  static size_t fullBuildsForTesting();
  static void resetForTesting();
};

// A row's field: present when the field exists (also when it holds null).
const rt::Value* rowField(const rt::Value& row, std::string_view name);
// The referent of a reference value (functions by their callable), null for scalars.
const void* referenceIdentity(const rt::Value& value);
// The text under which a value keys an index or a sort bucket; objects by identity.
std::string indexKeyOf(const rt::Value& value);

}  // namespace lib
