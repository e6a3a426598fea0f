// The decruncher dialog's layout, built per machine, and its handlers: a named value chosen in a
// list is written into its field, which is what the command line takes.
#include "DecruncherDialog.h"

#include <span>
#include <type_traits>
#include <utility>

#include "FormBinding.h"
#include "RequiredField.h"

namespace {
using K = ControlKind;
using D = TDecruncherDialog;

constexpr FontSpec kFont{.face = "MS Sans Serif", .height = 11};
constexpr int kWidth = 440;
constexpr int kFirstRow = 12;
constexpr int kRowStep = 26;
constexpr int kListLeft = 124;
constexpr int kListWidth = 200;
constexpr int kFieldWidth = 98;
constexpr int kButtonWidth = 75;
constexpr int kNoteTop = kFirstRow + kRowStep * static_cast<int>(D::kSettings) + 4;
constexpr int kButtonTop = kNoteTop + 24;
constexpr int kHeight = kButtonTop + 25 + 10;
constexpr const char* kDefaultItem = "the tool's default";
constexpr const char* kNoteFront = "The lists name the values of ";
constexpr const char* kNoteEnd = "; an empty field leaves the setting to the tool.";

// Fills element I of the dialog's array member ARRAY with the control of its row.
template <auto Array, std::size_t I>
const void* bindElement(TComponent& form, TComponent& control) {
    auto& slot = (static_cast<D&>(form).*Array)[I];
    auto* typed = dynamic_cast<std::remove_reference_t<decltype(slot)>>(&control);
    if (!typed) {
        return nullptr;
    }
    slot = typed;
    return &slot;
}

template <auto Array, std::size_t... I>
constexpr std::array<MemberBinding, sizeof...(I)> bindingsOf(std::index_sequence<I...>) {
    return {&bindElement<Array, I>...};
}

constexpr auto kLabelBindings = bindingsOf<&D::labels>(std::make_index_sequence<D::kSettings>());
constexpr auto kListBindings = bindingsOf<&D::lists>(std::make_index_sequence<D::kSettings>());
constexpr auto kFieldBindings = bindingsOf<&D::fields>(std::make_index_sequence<D::kSettings>());

// The list's items: the tool's default first, then each named value with the value it writes.
std::vector<std::string> itemTexts(std::span<const DecruncherChoice> choices) {
    std::vector<std::string> texts{kDefaultItem};
    for (const DecruncherChoice& choice : choices) {
        texts.push_back(std::string(choice.caption) + " (" + choice.value + ")");
    }
    return texts;
}

const DecruncherSymbol& symbolAt(std::size_t index) {
    return kDecruncherSymbols[index];
}

}  // namespace

DecruncherRows::DecruncherRows(std::string_view number, std::string_view machine)
    : target(number), note(kNoteFront + std::string(machine) + kNoteEnd) {
    // Every text a row points into is made first, so that none moves afterwards.
    for (std::size_t i = 0; i < D::kSettings; ++i) {
        texts.push_back(std::string(symbolAt(i).symbol) + "_label");
        texts.push_back(std::string(symbolAt(i).symbol) + "_list");
        items.emplace_back();
        for (std::string& text : itemTexts(decruncherChoices(symbolAt(i), target))) {
            texts.push_back(std::move(text));
        }
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i < D::kSettings; ++i) {
        const DecruncherSymbol& symbol = symbolAt(i);
        const int top = kFirstRow + kRowStep * static_cast<int>(i);
        const bool named = !decruncherChoices(symbol, target).empty();
        const char* labelName = texts[next++].c_str();
        const char* listName = texts[next++].c_str();
        for (std::size_t item = 0; item <= decruncherChoices(symbol, target).size(); ++item) {
            items[i].push_back(texts[next++].c_str());
        }
        rows.push_back({.kind = K::Label,
                        .name = labelName,
                        .member = kLabelBindings[i],
                        .place = {10, top + 4, kListLeft - 14, 13},
                        .caption = symbol.caption,
                        .hint = symbol.hint});
        if (named) {
            rows.push_back({.kind = K::ComboBox,
                            .name = listName,
                            .member = kListBindings[i],
                            .place = {kListLeft, top, kListWidth, 21},
                            .tabOrder = static_cast<int>(2 * i),
                            .items = items[i],
                            .itemIndex = 0,
                            .hint = symbol.hint,
                            .handler = onChange<&D::listChange>});
        }
        const int fieldLeft = named ? kListLeft + kListWidth + 8 : kListLeft;
        rows.push_back({.kind = K::Edit,
                        .name = symbol.symbol,
                        .member = kFieldBindings[i],
                        .place = {fieldLeft, top, kFieldWidth, 21},
                        .tabOrder = static_cast<int>(2 * i + 1),
                        .hint = symbol.hint});
    }
    rows.push_back({.kind = K::Label,
                    .name = "note",
                    .member = bindTo<&D::note>,
                    .place = {10, kNoteTop, kWidth - 20, 13},
                    .caption = note.c_str()});
    rows.push_back({.kind = K::Button,
                    .name = "okButton",
                    .member = bindTo<&D::okButton>,
                    .place = {kWidth - 2 * kButtonWidth - 16, kButtonTop, kButtonWidth, 25},
                    .caption = "OK",
                    .tabOrder = 2 * static_cast<int>(D::kSettings),
                    .handler = onClick<&D::okClick>});
    rows.push_back({.kind = K::Button,
                    .name = "cancelButton",
                    .member = bindTo<&D::cancelButton>,
                    .place = {kWidth - kButtonWidth - 10, kButtonTop, kButtonWidth, 25},
                    .caption = "Cancel",
                    .tabOrder = 2 * static_cast<int>(D::kSettings) + 1,
                    .handler = onClick<&D::cancelClick>});
}

TDecruncherDialog::TDecruncherDialog(TComponent* owner, std::string_view target,
                                     std::string_view machine, const DecruncherValues& values)
    : DecruncherRows(target, machine),
      TForm(owner, {.caption = "decruncher",
                    .clientWidth = kWidth,
                    .clientHeight = kHeight,
                    .font = kFont,
                    .controls = rows}) {
    BindLayout();
    OnFormKey = [this](FormKey key) { return answerKey(key); };
    show(values);
}

// Each field shows its value, and its list the named value that writes it, if one does.
void TDecruncherDialog::show(const DecruncherValues& values) {
    for (std::size_t i = 0; i < kSettings; ++i) {
        const auto set = values.find(symbolAt(i).symbol);
        const std::string value = set != values.end() ? set->second : std::string();
        fields[i]->SetText(value);
        if (!lists[i]) {
            continue;
        }
        int chosen = holdsNothing(value) ? 0 : -1;
        const auto choices = decruncherChoices(symbolAt(i), target);
        for (std::size_t at = 0; at < choices.size(); ++at) {
            chosen = value == choices[at].value ? static_cast<int>(at) + 1 : chosen;
        }
        lists[i]->SetItemIndex(chosen);
    }
}

// Return takes the values (a focused button answers it itself); Escape cancels.
bool TDecruncherDialog::answerKey(FormKey key) {
    if (key == FormKey::Escape) {
        cancelClick(this);
        return true;
    }
    if (key == FormKey::Return && !okButton->Focused() && !cancelButton->Focused()) {
        okClick(this);
        return true;
    }
    return false;
}

bool TDecruncherDialog::Execute(const TForm& owner, DecruncherValues& values) {
    accepted_ = false;
    ShowModal(owner);
    if (!accepted_) {
        return false;
    }
    values.clear();
    for (std::size_t i = 0; i < kSettings; ++i) {
        const std::string value = fields[i]->Text();
        if (!holdsNothing(value)) {
            values[symbolAt(i).symbol] = value;
        }
    }
    return true;
}

void TDecruncherDialog::listChange(TObject* sender) {
    for (std::size_t i = 0; i < kSettings; ++i) {
        if (lists[i] != sender) {
            continue;
        }
        const int chosen = lists[i]->ItemIndex();
        const auto choices = decruncherChoices(symbolAt(i), target);
        fields[i]->SetText(chosen <= 0 ? std::string()
                                       : choices[static_cast<std::size_t>(chosen - 1)].value);
    }
}

void TDecruncherDialog::okClick(TObject*) {
    accepted_ = true;
    Close();
}

void TDecruncherDialog::cancelClick(TObject*) {
    Close();
}
