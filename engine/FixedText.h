// Fixed-length text: an assignment pads a shorter text with blanks and cuts a longer one;
// readers trim the trailing blanks.
#pragma once

#include <QString>

namespace velmora {

template <int N>
class FixedText {
 public:
  FixedText() : text_(N, QLatin1Char(' ')) {}
  FixedText(const QString& text) { *this = text; }  // NOLINT: assignment semantics
  FixedText& operator=(const QString& text) {
    text_ = text.left(N).leftJustified(N, QLatin1Char(' '));
    return *this;
  }
  const QString& text() const { return text_; }  // all N characters
  QString trimmed() const { return text_.trimmed(); }
  static constexpr int width = N;

 private:
  QString text_;
};

}  // namespace velmora
