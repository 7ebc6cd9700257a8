#pragma once
#include <array>
#include <string>

#include "common/forms/FieldEdit.h"
#include "editor/EditorSession.h"

namespace vant::editor {

// Options A and B: a line of the page edited in a form of nine fields, or blanked.
class LineEditor {
 public:
  explicit LineEditor(EditorSession& session) : s_(session) {}

  // Option A from the menu: the user picks the line from a list.
  void chooseAndEdit();
  // The line the menu handed over, or the one picked: asks its password if it has one, then
  // runs the form until Save or Discard.
  void edit(int lineNumber);
  // Option B.
  void chooseAndDelete();

 private:
  enum Field {
    Title = 1,
    Drive,
    Directory,
    RunFile,
    PasswordFlag,
    FastLoadFlag,
    ParameterFlag,
    Before,
    After
  };
  enum class Ending { Change, Save, Discard };

  int pickLine(std::string& entry);
  void open(const files::AppLine& line);
  void drawForm();
  void drawButtonRow();
  void drawFieldHint(int field);
  void drawPromptsWindow();
  // Edits from field until the user leaves the fields with Esc from a prompt field.
  void editFields(int field);
  FieldExit editField(int field);
  FieldExit exitOfClick();
  void pickFor(int field);
  Ending endOfEditChoice();
  bool askSaveChanges();
  // Validates and writes; the field to edit again when a check fails, 0 when saved.
  int save();
  void discard();
  void drawFieldValue(int field);

  EditorSession& s_;
  int lineNumber_ = 0;
  std::array<std::string, 10> fields_;  // screen forms of fields 1 to 9
};

}  // namespace vant::editor
