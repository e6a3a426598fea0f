// The 2.x page's decruncher dialog: the sfx decruncher's -D settings, each a value field, with
// the chosen machine's named values in a drop-down list beside the fields that have them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "DecruncherSettings.h"
#include "Vcl.h"

// The dialog's layout, made for one machine before the form is built from it.
struct DecruncherRows {
    DecruncherRows(std::string_view target, std::string_view machine);

    std::string target;
    std::string note;                             // which machine's values the lists name
    std::vector<std::string> texts;               // names and items that the rows point into
    std::vector<std::vector<const char*>> items;  // each drop-down list's items
    std::vector<ControlRow> rows;
};

class TDecruncherDialog : private DecruncherRows, public TForm {
  public:
    static constexpr std::size_t kSettings = 9;

    // The dialog for the machine numbered TARGET (the -t number), named MACHINE in a sentence
    // ("the C64"), showing VALUES.
    TDecruncherDialog(TComponent* owner, std::string_view target, std::string_view machine,
                      const DecruncherValues& values);
    // Shows it over OWNER until it is closed; on OK, true with the fields' values in VALUES.
    bool Execute(const TForm& owner, DecruncherValues& values);

    std::array<TLabel*, kSettings> labels{};
    std::array<TComboBox*, kSettings> lists{};  // nullptr where a setting has no named values
    std::array<TEdit*, kSettings> fields{};
    TLabel* note = nullptr;
    TButton *okButton = nullptr, *cancelButton = nullptr;

    void listChange(TObject* sender);
    void okClick(TObject* sender);
    void cancelClick(TObject* sender);

  private:
    void show(const DecruncherValues& values);
    bool answerKey(FormKey key);
    bool accepted_ = false;
};
