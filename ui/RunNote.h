// The window's side of a run: the note line shows the running tool's latest line and the
// seconds elapsed, the page's run button reads "Stop" meanwhile, and a run that the preview
// called off leaves "Not run." on the note line.
#pragma once

#include <functional>
#include <string>

#include "ProgressNote.h"
#include "RunFlow.h"
#include "Vcl.h"

class RunNote {
  public:
    explicit RunNote(TLabel& note);
    ~RunNote();
    RunNote(const RunNote&) = delete;
    RunNote& operator=(const RunNote&) = delete;

    // Runs `flow` from the page whose run button is `button`, naming the tool `toolName` on the
    // note line.
    void run(TButton& button, std::string toolName, const std::function<RunEnd()>& flow);

  private:
    void started();
    void show(const ToolProgress& progress);
    void ended();

    TLabel& note_;
    std::string ownText_;  // the note's text when no run speaks there
    std::string toolName_;
    TButton* button_ = nullptr;
    std::string buttonCaption_;
};
