#pragma once
// IBarUserTeam: what the line-up editor reads and writes of a row of its card list. Setting the server id
// fills or refreshes the row; the row then says by itself whether a tap on it counts in the editor's view
// (canSelect) and whether its card belongs to the view's group (isSelect).

#include <cstdint>

namespace view::lineup {

class IBarUserTeam {
 public:
  virtual ~IBarUserTeam() = default;
  virtual void setServerId(uint32_t serverId) = 0;
  virtual uint32_t serverId() const = 0;
  virtual void clickDo() = 0;
  virtual void setPlanId(uint32_t planId) = 0;
  virtual uint32_t planId() const = 0;
  virtual bool canSelect() const = 0;
  virtual void setCanSelect(bool value) = 0;
  virtual bool isSelect() const = 0;
  virtual void setIsSelect(bool value) = 0;
};

}  // namespace view::lineup
