#include "kit/events.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <deque>
#include <set>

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
bool NeedsEnabling(int type) {
  return type == WindowResizedEvent || type == FieldChangedEvent || type == TabChangedEvent ||
         type == DoubleClickEvent;
}
}  // namespace

int KitNextEvent(Event& e) {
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
bool EventEnabled(int type) { return !NeedsEnabling(type) || Enabled().count(type) > 0; }

void PostEvent(const Event& e) {
  if (EventEnabled(e.type)) Queue().push_back(e);
}
}  // namespace detail

}  // namespace kit
