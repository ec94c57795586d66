// A service's TCP port may not exceed its main port; both are compared as numbers.

/** True while both ports are given and the TCP port is the greater. */
export function tcpAboveMain(port: string, tcp: string): boolean {
  if (port.trim() === '' || tcp.trim() === '') return false;
  return Number(tcp) > Number(port);
}
