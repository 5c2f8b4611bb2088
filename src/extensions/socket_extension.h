#pragma once

// Whether a network socket (a file descriptor) still has its peer.

namespace Zyn::Extension::SocketExtension {

/// False when a readiness poll of 1 ms reports the socket readable with no bytes waiting (the peer has closed, or a
/// listening socket has a connection waiting); true otherwise. A descriptor that is no socket raises IoError.
bool IsConnected(int socket);

}  // namespace Zyn::Extension::SocketExtension
