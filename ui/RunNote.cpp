// Keeps the note line and the run button in step with the run in progress.
#include "RunNote.h"

#include <utility>

#include "RunWatch.h"
#include "ToolRun.h"

namespace {
// The progress line stays within the note's width beside the build stamp.
constexpr std::size_t kNoteBytes = 52;
constexpr const char* kStopCaption = "Stop";
constexpr const char* kNotRunText = "Not run.";
}  // namespace

RunNote::RunNote(TLabel& note) : note_(note), ownText_(note.Caption()) {
    watchRunsWith(
        {[this] { started(); }, [this](const ToolProgress& p) { show(p); }, [this] { ended(); }});
}

RunNote::~RunNote() {
    watchRunsWith({});  // a run after this window has gone has nowhere to show itself
}

void RunNote::run(TButton& button, std::string toolName, const std::function<RunEnd()>& flow) {
    toolName_ = std::move(toolName);
    button_ = &button;
    note_.SetCaption(ownText_);
    stopRunsWith(button.Native());
    const RunEnd end = flow();
    stopRunsWith(nullptr);
    if (end == RunEnd::cancelled) {
        note_.SetCaption(kNotRunText);
    }
}

void RunNote::started() {
    if (button_) {
        buttonCaption_ = button_->Caption();
        button_->SetCaption(kStopCaption);
    }
}

void RunNote::show(const ToolProgress& progress) {
    note_.SetCaption(progressNote(toolName_, progress, kNoteBytes));
}

void RunNote::ended() {
    note_.SetCaption(ownText_);
    if (button_) {
        button_->SetCaption(buttonCaption_);
    }
}
