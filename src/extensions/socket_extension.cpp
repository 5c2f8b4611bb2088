/*
 * Judges whether the peer is still there by polling briefly for readability and then counting the
 * bytes that wait.
 */
#include "extensions/socket_extension.h"

#include <poll.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "core/errors.h"

namespace Zyn::Extension::SocketExtension {

bool IsConnected(int socket) {
  pollfd entry{socket, POLLIN, 0};
  int ready;
  do {
    ready = poll(&entry, 1, 1);
  } while (ready < 0 && errno == EINTR);
  if (ready < 0 || (entry.revents & POLLNVAL)) throw Core::IoError("The socket cannot be polled.");
  if (ready == 0) return true;
  int waiting = 0;
  // A failed count is taken as zero bytes, so the answer is then false.
  if (ioctl(socket, FIONREAD, &waiting) != 0) waiting = 0;
  return waiting != 0;
}

}  // namespace Zyn::Extension::SocketExtension
