#pragma once
// Benches that need a process of their own (a launch, a bare window, a minimised game) start this program
// again with a child option; main() sends each child option to its function.
#include <optional>
#include <string>
#include <vector>

namespace cv::bench {

int FirstFrameChild();
int BareWindowChild();
int MemoryChild();
int MinimisedChild();

// A started child: its process id and the read end of its standard output. Its standard error goes to a
// file, read back for the reason when it fails.
class Child {
public:
    Child(const std::string& program, const std::vector<std::string>& args);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    int Pid() const { return pid_; }
    // One line of its output, without the newline; nothing at its end.
    std::optional<std::string> ReadLine();
    // Waits for it to end; its exit status (or 128 + the signal that ended it).
    int Wait();
    // The last line it wrote to standard error.
    std::string LastError() const;

private:
    int pid_ = -1;
    int out_ = -1;
    std::string errors_;
    std::string buffered_;
    bool waited_ = false;
    int status_ = 0;
};

struct ChildResult {
    int status = 0;
    std::string out;
    std::string lastError;
};
// Starts a child and waits for it, with all of its output.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& args);

}  // namespace cv::bench
