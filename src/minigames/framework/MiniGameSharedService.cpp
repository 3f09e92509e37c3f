// The one shared state object of the mini-games.
#include "minigames/framework/MiniGameSharedService.h"

MiniGameSharedService* MiniGameSharedService::getGameInstance() {
    static MiniGameSharedService* instance = new MiniGameSharedService();
    return instance;
}
