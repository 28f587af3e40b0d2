/*
 * Replaces the platform's boxes, beeps, clock and sleeps with one shared record, so tests neither
 * wait nor need a user.
 */
#include "tests/support/fake_desktop.h"

#include "tests/support/encoding.h"

namespace kiv::test {

FakeDesktop& Desktop() {
  // Lives as long as the process, so its state passes from test to test until AppTest resets it.
  static FakeDesktop desktop;
  return desktop;
}

}  // namespace kiv::test

namespace kiv::platform {

using test::Desktop;

BoxAnswer ShowBox(const std::string& text, const std::string& caption, BoxStyle style,
                  BoxOwner owner) {
  // Converted so that tests can compare with their own UTF-8 literals.
  Desktop().boxes.push_back({test::Utf8(text), test::Utf8(caption), style, owner});
  if (Desktop().answers.empty()) return BoxAnswer::kCancel;
  const BoxAnswer answer = Desktop().answers.front();
  Desktop().answers.pop_front();
  return answer;
}

bool HasActiveWindow() { return Desktop().hasActiveWindow; }
void BeepForError() { ++Desktop().beeps; }
void DiscardInput(void*, Input input) { Desktop().discarded.push_back(input); }
LocalTime GetLocalTimeWrapper() { return Desktop().now; }
void SleepMilliseconds(int milliseconds) {
  Desktop().sleeps.push_back(milliseconds);
  if (Desktop().whileAsleep) Desktop().whileAsleep();
}

}  // namespace kiv::platform
