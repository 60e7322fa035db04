/*
 * Makes the widget component types known to the template system through one function that the
 * program has to call. Each call in it covers one folder under widgets, and the calls and the
 * names in them follow the order of the includes above. The types are passed as template
 * arguments, so no widget object is needed here.
 */
#include "widgets/WidgetComponents.h"

#include "engine/templates/Register.h"
#include "widgets/animation/ColorAnimation.h"
#include "widgets/animation/RotationBack.h"
#include "widgets/animation/SpriteAnimaiton.h"
#include "widgets/animation/SpriteAnimatonCtrl.h"
#include "widgets/animation/SpriteAnimtionEvents.h"
#include "widgets/animation/UIAnimation.h"
#include "widgets/animation/WaveAnimation.h"
#include "widgets/controls/BadgeNew.h"
#include "widgets/controls/ButtonTextFader.h"
#include "widgets/controls/GapHintUI.h"
#include "widgets/controls/IconValueCtrl.h"
#include "widgets/controls/SimpleToggle.h"
#include "widgets/controls/UIClockCtrl.h"
#include "widgets/controls/UISoundCtrl.h"
#include "widgets/controls/WheelCtrl.h"
#include "widgets/drawing/ButtonFlashEffect.h"
#include "widgets/drawing/ColorGroup.h"
#include "widgets/drawing/CricleImage.h"
#include "widgets/drawing/DrawBoxLine.h"
#include "widgets/drawing/HightLinghtMask.h"
#include "widgets/drawing/ParticleCamera.h"
#include "widgets/drawing/VideoImageCtrl.h"
#include "widgets/drawing/VideoPlayer.h"
#include "widgets/fitting/CameraTest.h"
#include "widgets/fitting/HeightFit.h"
#include "widgets/fitting/IPhoneXCanvas.h"
#include "widgets/fitting/IPhoneXPosition.h"
#include "widgets/fitting/IPhoneXRectSize.h"
#include "widgets/fitting/IPhoneXResize.h"
#include "widgets/fitting/UIComponentScaler.h"
#include "widgets/fitting/UIObjScaleCtrl.h"
#include "widgets/pointer/DragEventListener.h"
#include "widgets/pointer/GustureCapture.h"
#include "widgets/pointer/HoldEventListener.h"
#include "widgets/pointer/OnButtonDown.h"
#include "widgets/pointer/PointerDonwUpListener.h"
#include "widgets/pointer/PointerInOutListener.h"
#include "widgets/pointer/PointerMoveListener.h"
#include "widgets/pointer/TouchInput.h"
#include "widgets/pointer/TouchRayCaster.h"
#include "widgets/pools/ScreenObjectMultiPool.h"
#include "widgets/pools/ScreenObjectPool.h"
#include "widgets/scroll/DynamicScrollRect.h"
#include "widgets/scroll/ExecuteParentScroll.h"
#include "widgets/scroll/FixPosScrollRectCtrl.h"
#include "widgets/scroll/FixPosScrollRectEventBloack.h"
#include "widgets/scroll/LoopDynamicScrollRect.h"
#include "widgets/scroll/LoopScrollReel.h"
#include "widgets/text/LerpText.h"
#include "widgets/text/TextPrint.h"
#include "widgets/text/TextSizeFitter.h"
#include "widgets/text/Timer.h"
#include "widgets/text/UITextBestFitWithoutCutting.h"
#include "widgets/tweens/SimpleProgressBar.h"

namespace tindlewick {

// Has to run before a template that uses one of these widgets is loaded. A new widget needs two
// changes here, its include and its name in the call for its folder; with the include alone the
// code still compiles, but this function doesn't register the type. The spellings are those of the
// classes themselves, so a name can only be changed together with its class.
void RegisterWidgetComponents() {
  // Only the types are named here. The members that ColorAnimation, RotationBack and
  // SpriteAnimaiton offer to templates are listed in their own TEMPLATE_FIELDS, so a new field is
  // added there and this call stays as it is. AnimationExtent is absent because it is a namespace
  // of functions, not a component.
  RegisterComponents<ColorAnimation, RotationBack, SpriteAnimaiton, SpriteAnimatonCtrl, SpriteAnimtionEvents,
                     UIAnimation, WaveAnimation>();
  RegisterComponents<BadgeNew, ButtonTextFader, GapHintUI, IconValueCtrl, SimpleToggle, UIClockCtrl, UISoundCtrl,
                     WheelCtrl>();
  RegisterComponents<ButtonFlashEffect, ColorGroup, CricleImage, DrawBoxLine, HightLinghtMask, ParticleCamera,
                     VideoImageCtrl, VideoPlayer>();
  RegisterComponents<CameraTest, HeightFit, IPhoneXCanvas, IPhoneXPosition, IPhoneXRectSize, IPhoneXResize,
                     UIComponentScaler, UIObjScaleCtrl>();
  RegisterComponents<DragEventListener, GustureCapture, HoldEventListener, OnButtonDown, PointerDonwUpListener,
                     PointerInOutListener, PointerMoveListener, TouchInput, TouchRayCaster>();
  RegisterComponents<ScreenObjectMultiPool, ScreenObjectPool>();
  RegisterComponents<DynamicScrollRect, ExecuteParentScroll, FixPosScrollRectCtrl, FixPosScrollRectEventBloack,
                     LoopDynamicScrollRect, LoopScrollReel>();
  RegisterComponents<LerpText, TextPrint, TextSizeFitter, Timer, UITextBestFitWithoutCutting>();
  // The tweens folder has a call of its own although it has a single type here, which keeps the
  // match between calls and folders.
  RegisterComponents<SimpleProgressBar>();
}

}  // namespace tindlewick
