#pragma once
// The loader's scheduler: every download by URL, the queue of downloads waiting for a worker, the named
// teams and the workers. Required downloads run before background ones; a larger priority runs earlier,
// equal priorities in queue order. One worker by default keeps transfers serial.
//
// start() may be called from inside callbacks and from inside itself; a nested call is folded into the
// running one, so files that finish at once (served by the program) follow one another in a loop in the
// same order as nested calls would run them.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/loader/TeamDo.h"

namespace frame {

class MuroFrame;
class Item;
class Team;
class Farmer;

class Farm {
 public:
  explicit Farm(MuroFrame& frame);
  ~Farm();

  int32_t maxTries = 10;
  int32_t loadInBackMax = 1;
  void setFarmerMax(int32_t max) { farmerMax_ = max; }
  int32_t farmerMax() const { return farmerMax_; }

  TeamDo& doTeam() { return doTeam_; }

  std::shared_ptr<Item> getItem(const std::string& url) const;
  std::shared_ptr<Item> addItem(const std::string& url, bool forceStart = false);
  std::shared_ptr<Team> getTeam(const std::string& name) const;
  std::shared_ptr<Team> addTeam(const std::string& name);
  void delTeam(const Team& team);
  bool hasTeam(const Team& team) const;
  const std::vector<std::shared_ptr<Team>>& teamList() const { return teamList_; }

  void start();
  // The next start continues after a worker's file finished or failed for good: the picks go on.
  void continueAfterFile() { continuing_ = true; }
  bool isRuning() const;
  void delInFarmList(const Item& item);
  void delItem(const Item& item);
  bool inQueue(const Item& item) const { return queued_.count(&item) != 0; }
  void enqueue(const std::shared_ptr<Item>& item);
  bool heldByWorker(const Item& item) const;
  // The waiting items in queue order.
  const std::vector<std::shared_ptr<Item>>& taskList() const;
  size_t farmerCount() const { return farmers_.size(); }

 private:
  void startOnce();
  // The next pick: the first waiting item of the largest priority among those `eligible` allows. A pick
  // goes on from the previous one (or keeps its "none") while nothing but finished files moved the farm,
  // so a list of n files is picked in linear time. Priorities and the required/background flags are read
  // again by a full scan after the queue grows or is closed up, when a start comes from anywhere but a
  // worker that just finished its file, and when the previous priority has run out.
  struct Cursor {
    uint64_t generation = 0;
    int32_t priority = 0;
    size_t at = 0;
    bool none = false;
  };
  template <typename Eligible>
  std::shared_ptr<Item> pick(Cursor& cursor, Eligible&& eligible) const;
  std::shared_ptr<Item> nextRequired() const;
  std::shared_ptr<Item> nextBackground() const;
  void compactQueue() const;
  Farmer* findWorker(bool background);

  MuroFrame& frame_;
  int32_t farmerMax_ = 1;
  TeamDo doTeam_;
  std::vector<std::unique_ptr<Farmer>> farmers_;
  std::vector<std::shared_ptr<Team>> teamList_;
  // Waiting items in queue order; a taken item leaves a null place, closed up when half are empty.
  mutable std::vector<std::shared_ptr<Item>> taskList_;
  // Each waiting item's place plus base_.
  mutable std::unordered_map<const Item*, size_t> queued_;
  mutable size_t holes_ = 0;
  // The null places before the first waiting item.
  mutable size_t firstLive_ = 0;
  mutable size_t base_ = 0;
  // Bumped when the queue grows or is closed up: the pick cursors then start over.
  mutable uint64_t generation_ = 1;
  mutable Cursor required_;
  mutable Cursor background_;
  std::unordered_map<std::string, std::shared_ptr<Item>> itemList_;
  bool starting_ = false;
  bool continuing_ = false;
  bool startAgain_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace frame
