#pragma once
// The interfaces the start-up uses of controllers that other parts of the client build: the data-pack
// update (its sets and change flags) and the icon caches (their progress). Controllers that the start-up
// only creates and keeps need nothing beyond Controller.

#include <cstddef>
#include <string>

#include "game/app/ControllerTable.h"
#include "game/app/DataPackSets.h"

namespace app {

class DataPackUpdate : public Controller, public DataPackSets {
 public:
  virtual bool equipimgChange() const = 0;
  virtual bool headimgChange() const = 0;
};

// The client-version check, as the data-pack update reads it: the server's data version, "" when the
// check failed or has not run.
class ClientVersionCheck : public Controller {
 public:
  virtual std::string dataVersion() const = 0;
};

class IconCache : public Controller {
 public:
  virtual size_t entriesDone() const = 0;
  virtual size_t entriesTotal() const = 0;
};

}  // namespace app
