#!/usr/bin/env bash
# The layer check passes on the real tree and names each upward or toolkit include of a made-up one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
check="$here/../../scripts/check-layers"

"$check" "$here/../.."

tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/src/platform/qt" "$tree/src/media" "$tree/src/scores" "$tree/src/game/ride/qt" "$tree/src/app/qt"
cat >"$tree/src/platform/services.h" <<'CPP'
#include <string>
#include "app/navigation.h"
CPP
cat >"$tree/src/media/music.h" <<'CPP'
#include "platform/services.h"
#include "scores/score_table.h"
#include <QString>
CPP
cat >"$tree/src/game/ride/ride_game.h" <<'CPP'
#include "media/music.h"
#include "game/blocks/blocks_game.h"
#include "platform/qt/qt_platform.h"
#include <SDL_mixer.h>
CPP
cat >"$tree/src/game/ride/qt/ride_window.h" <<'CPP'
#include <QWidget>
#include "platform/qt/qt_platform.h"
#include "game/ride/ride_game.h"
CPP
cat >"$tree/src/app/qt/main.cpp" <<'CPP'
#include "game/ride/qt/ride_window.h"
#include "tools/helper.h"
CPP

if "$check" "$tree" >"$tree/out"; then
  echo "the check passed a tree with upward includes"; exit 1
fi
expected='src/app/qt/main.cpp:2: includes "tools/helper.h", which is in no layer
src/game/ride/ride_game.h:2: game/ride may not include "game/blocks/blocks_game.h" (game/blocks is not below it)
src/game/ride/ride_game.h:3: "platform/qt/qt_platform.h" is toolkit code, outside a qt/ or sdl/ folder
src/game/ride/ride_game.h:4: toolkit header <SDL_mixer.h> outside a qt/ or sdl/ folder
src/media/music.h:2: media may not include "scores/score_table.h" (scores is not below it)
src/media/music.h:3: toolkit header <QString> outside a qt/ or sdl/ folder
src/platform/services.h:2: platform may not include "app/navigation.h" (app is not below it)'
diff <(echo "$expected") "$tree/out"
