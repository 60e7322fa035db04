/*
 * Hands the engine's component classes to the template system in one call, so that template files,
 * and the cues of animation clips that look a component up by its type name, can find them; it has
 * to run before the first such file is read.
 */
#include "engine/Engine.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/draw/Camera.h"
#include "engine/templates/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Groups.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/PagingView.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace tindlewick {

void RegisterEngineComponents() {
  RegisterComponents<Animation, AudioPlayer, Button, Camera, Canvas, CanvasGroup, ColumnLayout, Dropdown, GridLayout,
                     Image, Lift, PagingView, Polyline, RectMask, RowLayout, ScrollView, Slider, Text, Toggle>();
}

}  // namespace tindlewick
