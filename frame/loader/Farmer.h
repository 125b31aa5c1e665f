#pragma once
// A worker of the farm: takes one item at a time and obtains its file: served by the running program
// (classes from the class registry), fetched by one of the three jobs, or rebuilt from content it
// already holds. When the file is done it releases itself, finishes the item and starts the farm again.

#include <memory>
#include <vector>

namespace frame {

class MuroFrame;
class Farm;
class Item;
class Job;

class Farmer {
 public:
  Farmer(MuroFrame& frame, Farm& farm);
  ~Farmer();

  bool isWork = false;
  std::shared_ptr<Item> item;

  MuroFrame& frame() { return *frame_; }
  Farm& farm() { return farm_; }

  void run(const std::shared_ptr<Item>& item);
  // Turns the held content of the item into its assets.
  void loadObject();
  void resetting(bool isFinish);
  // Releases the worker after a final error: the item's error reaches its teams.
  void fail();
  void close();
  void del() { resetting(false); }
  void destroy();

 private:
  enum class Kind { Stream, Sound, Loader };
  void runJob(Kind kind, const std::shared_ptr<Job>& reuse = nullptr);
  // Fills assets from the class registry; false when a class is missing.
  bool resolveClasses(const char* prefix);
  void retireJob();

  MuroFrame* frame_;
  Farm& farm_;
  std::shared_ptr<Job> job_;
  std::vector<std::shared_ptr<Job>> retired_;
};

}  // namespace frame
