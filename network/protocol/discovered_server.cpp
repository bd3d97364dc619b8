#include "network/protocol/discovered_server.h"

#include "platform/base/global_memory.h"

DiscoveredServer* NewDiscoveredServer() {
  HGLOBAL block = GlobalAlloc(GPTR, sizeof(DiscoveredServer));
  return block == 0 ? nullptr : static_cast<DiscoveredServer*>(GlobalLock(block));
}

void FreeDiscoveredServer(DiscoveredServer* server) {
  if (server == nullptr) return;
  if (server->reply.followUp.mailTable != 0) GlobalFree(server->reply.followUp.mailTable);
  if (server->reply.followUp.receiverNames != 0) GlobalFree(server->reply.followUp.receiverNames);
  GlobalFree(GlobalHandle(server));
}

void FreeDiscoveredServers(DiscoveredServer* list) {
  while (list != nullptr) {
    DiscoveredServer* next = list->next;
    FreeDiscoveredServer(list);
    list = next;
  }
}
