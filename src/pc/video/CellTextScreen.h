#pragma once
#include <array>

#include "pc/video/TextScreen.h"

namespace vant::pc {

// A text screen that only keeps its cells, as the adapter's text memory did.
class CellTextScreen final : public TextScreen {
 public:
  CellTextScreen();

  void clear() override;
  void setColour(int fg, int bg) override;
  void setCursor(int row, int column) override;
  void print(std::string_view text) override;
  void newLine() override;

  TextCell cell(int row, int column) const override;
  int cursorRow() const override { return row_; }
  int cursorColumn() const override { return column_; }
  bool takeChanged() override {
    bool was = changed_;
    changed_ = false;
    return was;
  }

 private:
  void scrollUp();

  std::array<TextCell, kColumns * kRows> cells_;
  int row_ = 1;
  int column_ = 1;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
  bool changed_ = true;
};

}  // namespace vant::pc
