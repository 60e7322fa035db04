#pragma once

#include "engine/ui/Image.h"
#include "widgets/drawing/VideoPlayer.h"

namespace tindlewick {

/// Shows a video in an image, which gets its own copy of a mask material.
class VideoImageCtrl : public Component {
 public:
  /// Starts the player unless it plays; from now on the image shows the player's picture.
  void UpdateTexture();
  void Stop();
  void Pause();

  Handle<VideoPlayer> Video;
  Handle<Image> RawImage;
  std::shared_ptr<Material> MaskMaterial;
  Sprite MaskTexture;

 protected:
  void OnStart() override;
  void OnLateUpdate() override { ShowPicture(); }

 private:
  void ShowPicture();

  bool isShowing_ = false;

  TEMPLATE_FIELDS(VideoImageCtrl, Component, Video, RawImage, MaskMaterial, MaskTexture, UpdateTexture, Stop, Pause)
};

}  // namespace tindlewick
