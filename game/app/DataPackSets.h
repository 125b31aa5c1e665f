#pragma once
// The three data-pack sets every look-up goes through: the downloaded set (entries fetched from the update
// server, in the storage directory), the shipped set (installed with the program) and the scratch set
// (pictures screens keep for later starts). The data-pack controller provides them; until it runs,
// ShippedDataPacks opens the shipped set alone.

#include <memory>
#include <string>

namespace lib {
class GFile;
}

namespace app {

class DataPackSets {
 public:
  virtual ~DataPackSets() = default;
  // Any of them may be null (not opened, or not available on this run).
  virtual std::shared_ptr<lib::GFile> gfile() const = 0;
  virtual std::shared_ptr<lib::GFile> gBase() const = 0;
  virtual std::shared_ptr<lib::GFile> sfile() const = 0;
};

// The shipped set of the installation folder (`folder` + "/head.gf" and "/body.gf"), read-only, and no
// other set. A missing head gives no set.
class ShippedDataPacks : public DataPackSets {
 public:
  explicit ShippedDataPacks(const std::string& folder);
  std::shared_ptr<lib::GFile> gfile() const override { return nullptr; }
  std::shared_ptr<lib::GFile> gBase() const override { return base_; }
  std::shared_ptr<lib::GFile> sfile() const override { return nullptr; }

 private:
  std::shared_ptr<lib::GFile> base_;
};

}  // namespace app
