// Keeps the user's keys, clicks and close requests away from every window while a request to
// the portal waits, so that no command starts in the middle of another; painting goes on.
#pragma once

#include <QObject>

namespace laytime {

class TUserInputBlock final : public QObject {
public:
  TUserInputBlock();
  ~TUserInputBlock() override;
  TUserInputBlock(const TUserInputBlock&) = delete;
  TUserInputBlock& operator=(const TUserInputBlock&) = delete;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace laytime
