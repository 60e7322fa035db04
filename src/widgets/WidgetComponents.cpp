#include "widgets/WidgetComponents.h"

#include "engine/templates/Register.h"
#include "widgets/animation/RotationBack.h"
#include "widgets/controls/ButtonTextFader.h"
#include "widgets/controls/IconValueCtrl.h"
#include "widgets/drawing/ColorGroup.h"
#include "widgets/drawing/HightLinghtMask.h"
#include "widgets/fitting/IPhoneXCanvas.h"
#include "widgets/fitting/IPhoneXPosition.h"
#include "widgets/fitting/IPhoneXRectSize.h"
#include "widgets/fitting/IPhoneXResize.h"
#include "widgets/text/TextPrint.h"

namespace tindlewick {

void RegisterWidgetComponents() {
  RegisterComponents<RotationBack>();
  RegisterComponents<ButtonTextFader, IconValueCtrl>();
  RegisterComponents<ColorGroup, HightLinghtMask>();
  RegisterComponents<IPhoneXCanvas, IPhoneXPosition, IPhoneXRectSize, IPhoneXResize>();
  RegisterComponents<TextPrint>();
}

}  // namespace tindlewick
