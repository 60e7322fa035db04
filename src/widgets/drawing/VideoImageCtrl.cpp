/*
 * Copies the player's picture into the image, at once in UpdateTexture and then in each late
 * update. Pause and Stop act on the player alone.
 */
#include "widgets/drawing/VideoImageCtrl.h"

#include "engine/draw/Material.h"

namespace tindlewick {

void VideoImageCtrl::UpdateTexture() {
  if (!Video || !RawImage) return;
  Video->Play();
  isShowing_ = true;
  ShowPicture();
}

void VideoImageCtrl::Stop() {
  if (Video) Video->Stop();
}

void VideoImageCtrl::Pause() {
  if (Video) Video->Pause();
}

void VideoImageCtrl::OnStart() {
  if (!MaskMaterial || !RawImage) return;
  // A copy, so that the shader and mask set here leave MaskMaterial itself unchanged.
  RawImage->material = std::make_shared<Material>(*MaskMaterial);
  RawImage->material->shader = Shader::Mask;
  if (MaskTexture) RawImage->material->textures["Mask"] = MaskTexture;
}

void VideoImageCtrl::ShowPicture() {
  if (!isShowing_ || !Video || !RawImage) return;
  // After a stop the player's picture is empty, and the image keeps the last one.
  if (const Sprite picture = Video->CurrentPicture()) RawImage->sprite = picture;
}

}  // namespace tindlewick
