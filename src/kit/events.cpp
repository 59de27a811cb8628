/*
 * One process-wide queue of Event records: PostEvent appends to it and KitNextEvent removes from
 * the front, so events come out in the order they were posted. Kinds 5, 10, 11 and 16 are queued
 * only after KitEnableEvent has switched them on; all other kinds always pass. In test mode
 * KitNextEvent first lets Qt deliver what it holds, then takes from the same queue, and ends the
 * run by throwing ProgramExit once nothing is left. ResetEvents empties the queue and forgets
 * which kinds were enabled.
 */
#include "kit/events.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <deque>
#include <set>

#include "kit/kit_detail.h"
#include "kit/kit_state.h"
#include "kit/test_seam.h"

namespace kit {
namespace {
std::deque<Event>& Queue() {
  static std::deque<Event> q;
  return q;
}
std::set<int>& Enabled() {
  static std::set<int> s;
  return s;
}
// These kinds are dropped when they are posted unless they have been enabled, so enabling one
// later never brings back events already dropped.
bool NeedsEnabling(int type) {
  return type == WindowResizedEvent || type == FieldChangedEvent || type == TabChangedEvent ||
         type == DoubleClickEvent;
}
}  // namespace

int KitNextEvent(Event& e) {
  if (detail::TestMode()) {
    // Under the test seam the script is all there is: once the window system
    // has delivered what it holds and the queue is still empty, the run ends.
    if (!test::TakeEvent(e)) throw test::ProgramExit{false, 0};
    return e.type;
  }
  // Each pass blocks until Qt has something to handle. A handled event need not post a record, so
  // the test is repeated.
  while (Queue().empty()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  e = Queue().front();
  Queue().pop_front();
  return e.type;
}

void KitEnableEvent(int type, int on) {
  if (on) {
    Enabled().insert(type);
  } else {
    Enabled().erase(type);
  }
}

namespace detail {
// Any kind outside the four enabled-on-request kinds passes whatever the enabled set holds.
bool EventEnabled(int type) { return !NeedsEnabling(type) || Enabled().count(type) > 0; }

void PostEvent(const Event& e) {
  if (EventEnabled(e.type)) Queue().push_back(e);
}

bool QueueHolds(const std::function<bool(const Event&)>& test) {
  for (const Event& e : Queue()) {
    if (test(e)) return true;
  }
  return false;
}
}  // namespace detail

namespace state {
void ResetEvents() {
  Queue().clear();
  Enabled().clear();
}
}  // namespace state

namespace test {
void ProcessPending() {
  // Three rounds, so that records posted while earlier ones are being handled are delivered too,
  // up to two steps deep.
  for (int round = 0; round < 3; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

bool QueueHoldsEventOfType(int type) {
  return detail::QueueHolds([type](const Event& e) { return e.type == type; });
}

bool TakeEvent(Event& e) {
  if (Queue().empty()) ProcessPending();
  if (Queue().empty()) return false;
  e = Queue().front();
  Queue().pop_front();
  return true;
}
}  // namespace test

}  // namespace kit
