// Fills the gaps among descriptors 0 to 2 in order, so that each open lands on the lowest one,
// which is the gap itself.
#include "StandardDescriptors.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

void openClosedStandardDescriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        const int opened = open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);  // only when a lower gap could not be filled
            close(opened);
        }
    }
}
