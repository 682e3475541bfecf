/*
 * Switches texture stage 1 to add a reflection-mapped texture for as long as a ReflectionStage
 * object lives: the constructor saves the stage's states and texture matrix before overwriting
 * them, and the destructor writes them back.
 */
#include "editor/moves/preview/ReflectionStage.h"

#include "platform/RenderDevice.h"

namespace bex {

namespace {

using TSS = TextureStageState;

constexpr uint32_t kStage = 1;
constexpr std::array<TSS, 5> kStates = {TSS::ColorOp, TSS::ColorArg1, TSS::ColorArg2,
                                        TSS::TexCoordIndex, TSS::TextureTransformFlags};

// The reflection vector's -1..1 to texture coordinates 0..1.
Matrix HalfAndCentre() {
    // Each coordinate is halved and then shifted by 0.5, so -1 becomes 0, 0 becomes 0.5 and 1
    // becomes 1. The shift sits in row 3 because vectors are rows.
    Matrix m = Matrix::Scaling(0.5f, 0.5f, 1.0f);
    m(3, 0) = 0.5f;
    m(3, 1) = 0.5f;
    return m;
}

}  // namespace

ReflectionStage::ReflectionStage(RenderDevice& device) : device_(device) {
    for (size_t k = 0; k < kStates.size(); ++k)
        saved_[k] = device_.GetTextureStageState(kStage, kStates[k]);
    savedMatrix_ = device_.GetTransform(TextureMatrix(kStage));
    device_.SetTextureStageState(kStage, TSS::ColorOp, static_cast<uint32_t>(TextureOp::Add));
    device_.SetTextureStageState(kStage, TSS::ColorArg1, TextureArg::kTexture);
    device_.SetTextureStageState(kStage, TSS::ColorArg2, TextureArg::kCurrent);
    // The generation mode takes the high bits; the stage number in the low bits remains the
    // coordinate index.
    device_.SetTextureStageState(kStage, TSS::TexCoordIndex,
                                 TexCoordGen::kCameraSpaceReflection | kStage);
    device_.SetTextureStageState(kStage, TSS::TextureTransformFlags, TextureTransform::kCount2);
    device_.SetTransform(TextureMatrix(kStage), HalfAndCentre());
}

ReflectionStage::~ReflectionStage() {
    for (size_t k = 0; k < kStates.size(); ++k)
        device_.SetTextureStageState(kStage, kStates[k], saved_[k]);
    device_.SetTransform(TextureMatrix(kStage), savedMatrix_);
}

}  // namespace bex
