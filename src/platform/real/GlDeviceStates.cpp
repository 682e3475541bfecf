/*
 * Turns the device's render, texture-stage, light and matrix state into fixed-function OpenGL
 * calls. GroupOf and StagePartOf give the dirty bits a changed state belongs to; ApplyStates then
 * resends the groups marked in dirty_, and ApplyStages does the same per texture unit from
 * stageDirty_. A marked group is worked out afresh from state_, so nothing has to record which
 * value in it changed. The vertex path alters viewport, matrices, lighting, fog and texture
 * coordinates, so a change of path needs those groups marked as well. The helpers in the unnamed
 * namespace translate enums, colours, combiner settings and texture matrices.
 */
#include <algorithm>
#include <cmath>

#include "platform/real/GlDevice.h"

namespace bex {

namespace {

// A value outside CompareFunc leaves the switch and becomes GL_ALWAYS, so an unknown depth or
// alpha comparison lets everything pass instead of giving the GL an invalid enum.
GLenum Compare(uint32_t f) {
    switch (static_cast<CompareFunc>(f)) {
        case CompareFunc::Never:
            return GL_NEVER;
        case CompareFunc::Less:
            return GL_LESS;
        case CompareFunc::Equal:
            return GL_EQUAL;
        case CompareFunc::LessEqual:
            return GL_LEQUAL;
        case CompareFunc::Greater:
            return GL_GREATER;
        case CompareFunc::NotEqual:
            return GL_NOTEQUAL;
        case CompareFunc::GreaterEqual:
            return GL_GEQUAL;
        case CompareFunc::Always:
            return GL_ALWAYS;
    }
    return GL_ALWAYS;
}

// Serves both the source and the destination factor. An unknown value becomes GL_ONE, which leaves
// that side of the blend unscaled.
GLenum Blend(uint32_t b) {
    switch (static_cast<BlendFactor>(b)) {
        case BlendFactor::Zero:
            return GL_ZERO;
        case BlendFactor::One:
            return GL_ONE;
        case BlendFactor::SrcColor:
            return GL_SRC_COLOR;
        case BlendFactor::InvSrcColor:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case BlendFactor::InvSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DestAlpha:
            return GL_DST_ALPHA;
        case BlendFactor::InvDestAlpha:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DestColor:
            return GL_DST_COLOR;
        case BlendFactor::InvDestColor:
            return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlphaSat:
            return GL_SRC_ALPHA_SATURATE;
    }
    return GL_ONE;
}

// An unknown mode repeats the texture, the same as Wrap.
GLenum Address(uint32_t a) {
    switch (static_cast<TextureAddress>(a)) {
        case TextureAddress::Wrap:
            return GL_REPEAT;
        case TextureAddress::Mirror:
            return GL_MIRRORED_REPEAT;
        case TextureAddress::Clamp:
            return GL_CLAMP_TO_EDGE;
        case TextureAddress::Border:
            return GL_CLAMP_TO_BORDER;
    }
    return GL_REPEAT;
}

// The packed order is alpha, red, green, blue from the top byte down, while the GL wants red first
// and alpha last. 0x80FF4000 gives red 255/255 = 1, green 64/255 = 0.251, blue 0 and alpha 128/255
// = 0.502. The top byte needs no mask because the shift is unsigned.
void Colour(uint32_t argb, float out[4]) {
    out[0] = ((argb >> 16) & 0xFF) / 255.0f;
    out[1] = ((argb >> 8) & 0xFF) / 255.0f;
    out[2] = (argb & 0xFF) / 255.0f;
    out[3] = (argb >> 24) / 255.0f;
}

// Light and material colours are floats already and pass through unclamped, so values above 1 or
// below 0 reach the GL as they are.
void Colour(const ColourValue& c, float out[4]) {
    out[0] = c.r;
    out[1] = c.g;
    out[2] = c.b;
    out[3] = c.a;
}

// A stage argument as a combiner source and operand.
void Argument(uint32_t arg, bool alpha, GLenum& source, GLenum& operand) {
    switch (arg & TextureArg::kSourceMask) {
        case TextureArg::kDiffuse:
            source = GL_PRIMARY_COLOR;
            break;
        case TextureArg::kTexture:
            source = GL_TEXTURE;
            break;
        case TextureArg::kTFactor:
            // GL_CONSTANT is the unit's environment colour, which ApplyStage loads from
            // TextureFactor before it calls Combiner.
            source = GL_CONSTANT;
            break;
        case TextureArg::kSpecular:
            source = GL_PRIMARY_COLOR;
            break;
        default:
            // GL_PREVIOUS is the result of the unit before; on unit 0 the GL takes it to be the
            // primary colour, so the first stage needs no special case.
            source = GL_PREVIOUS;
            break;
    }
    const bool complement = arg & TextureArg::kComplement;
    // The alpha half of a combiner accepts alpha operands only, so it takes this branch whatever
    // the flags say. The colour half comes here just for kAlphaReplicate, which spreads the alpha
    // over red, green and blue.
    if (alpha || (arg & TextureArg::kAlphaReplicate)) {
        operand = complement ? GL_ONE_MINUS_SRC_ALPHA : GL_SRC_ALPHA;
    } else {
        operand = complement ? GL_ONE_MINUS_SRC_COLOR : GL_SRC_COLOR;
    }
}

// One half (colour or alpha) of a stage as a texture-environment combiner.
void Combiner(uint32_t op, uint32_t arg1, uint32_t arg2, bool alpha) {
    // Both halves run through the same code; only the parameter names differ, and these tables
    // pick them once. A name from the wrong half would silently overwrite the other half's
    // setting.
    const GLenum combine = alpha ? GL_COMBINE_ALPHA : GL_COMBINE_RGB;
    const GLenum src[3] = {alpha ? GLenum{GL_SRC0_ALPHA} : GLenum{GL_SRC0_RGB},
                           alpha ? GLenum{GL_SRC1_ALPHA} : GLenum{GL_SRC1_RGB},
                           alpha ? GLenum{GL_SRC2_ALPHA} : GLenum{GL_SRC2_RGB}};
    const GLenum opnd[3] = {alpha ? GLenum{GL_OPERAND0_ALPHA} : GLenum{GL_OPERAND0_RGB},
                            alpha ? GLenum{GL_OPERAND1_ALPHA} : GLenum{GL_OPERAND1_RGB},
                            alpha ? GLenum{GL_OPERAND2_ALPHA} : GLenum{GL_OPERAND2_RGB}};
    const GLenum scaleName = alpha ? GL_ALPHA_SCALE : GL_RGB_SCALE;
    // An op that matches no case below keeps these defaults and modulates its two arguments at
    // scale 1.
    GLenum mode = GL_MODULATE;
    float scale = 1.0f;
    // The third argument matters only to GL_INTERPOLATE, which computes arg0 * arg2 + arg1 * (1 -
    // arg2). The other modes ignore it, and kCurrent is a valid filler for them.
    uint32_t args[3] = {arg1, arg2, TextureArg::kCurrent};
    switch (static_cast<TextureOp>(op)) {
        // ApplyStages stops at the first stage whose colour op is Disable, so a colour half with
        // this op does not get this far.
        case TextureOp::Disable:  // alpha only: the current alpha goes on
            mode = GL_REPLACE;
            args[0] = TextureArg::kCurrent;
            break;
        case TextureOp::SelectArg1:
            mode = GL_REPLACE;
            break;
        case TextureOp::SelectArg2:
            mode = GL_REPLACE;
            // GL_REPLACE reads source 0 alone, so the second argument has to move into the first
            // slot.
            args[0] = arg2;
            break;
        case TextureOp::Modulate:
            mode = GL_MODULATE;
            break;
        case TextureOp::Modulate2x:
            mode = GL_MODULATE;
            // The GL has no doubling modulate; the scale is applied to the product before
            // clamping. Arguments of 0.5 and 0.5 give 0.25 * 2 = 0.5.
            scale = 2.0f;
            break;
        case TextureOp::Modulate4x:
            mode = GL_MODULATE;
            scale = 4.0f;
            break;
        case TextureOp::Add:
            mode = GL_ADD;
            break;
        case TextureOp::AddSigned:
            mode = GL_ADD_SIGNED;
            break;
        case TextureOp::Subtract:
            mode = GL_SUBTRACT;
            break;
        case TextureOp::BlendDiffuseAlpha:
            mode = GL_INTERPOLATE;
            // The weight belongs to the first argument: with a diffuse alpha of 0.25 the result is
            // 0.25 * arg1 + 0.75 * arg2. kAlphaReplicate makes the colour half weigh by alpha too,
            // not by the diffuse colour. The three blend ops after this one differ only in where
            // the weight comes from.
            args[2] = TextureArg::kDiffuse | TextureArg::kAlphaReplicate;
            break;
        case TextureOp::BlendTextureAlpha:
            mode = GL_INTERPOLATE;
            args[2] = TextureArg::kTexture | TextureArg::kAlphaReplicate;
            break;
        case TextureOp::BlendFactorAlpha:
            mode = GL_INTERPOLATE;
            args[2] = TextureArg::kTFactor | TextureArg::kAlphaReplicate;
            break;
        case TextureOp::BlendCurrentAlpha:
            mode = GL_INTERPOLATE;
            args[2] = TextureArg::kCurrent | TextureArg::kAlphaReplicate;
            break;
    }
    glTexEnvi(GL_TEXTURE_ENV, combine, static_cast<GLint>(mode));
    for (int i = 0; i < 3; ++i) {
        GLenum source, operand;
        Argument(args[i], alpha, source, operand);
        glTexEnvi(GL_TEXTURE_ENV, src[i], static_cast<GLint>(source));
        glTexEnvi(GL_TEXTURE_ENV, opnd[i], static_cast<GLint>(operand));
    }
    // The scale is sent even when it is 1, because the unit would otherwise keep the 2 or 4 of an
    // earlier op.
    glTexEnvf(GL_TEXTURE_ENV, scaleName, scale);
}

// The texture matrix for the GL, from the device's matrix and its transform flags.
// Two-component coordinates enter the device's matrix as (u, v, 1, 0) but reach the GL as
// (u, v, 0, 1); the output's q is 1 unless the flags ask for the projective divide.
void BuildTextureMatrix(const Matrix& m, uint32_t flags, bool twoComponentInput, float out[16]) {
    Matrix g = m;
    // Row 2 is what the device multiplies by the constant 1, so it holds the offset; the GL has
    // its 1 in the fourth component, so the row moves to row 3. With m(2, 0) = 0.25 the output u
    // still gains 0.25. The old row 3 was multiplied by 0 and can be dropped.
    if (twoComponentInput) {
        for (int c = 0; c < 4; ++c) {
            g(3, c) = m(2, c);
            g(2, c) = 0.0f;
        }
    }
    // The low byte of the flags is the number of output components. A projective divide needs at
    // least two, one to divide and one to divide by, so smaller counts are treated as not
    // projected.
    const uint32_t count = flags & 0xFF;
    const bool projected = (flags & TextureTransform::kProjected) && count >= 2;
    for (int r = 0; r < 4; ++r) {
        // The device divides by the last counted component and the GL by q, so that column is
        // copied into column 3. With a count of 3, column 2 becomes q; with 4, q stays as it was.
        // Without projection the column becomes (0, 0, 0, 1), which makes q equal the input's
        // fourth component. This must follow the row move above, since it reads the moved offsets.
        const float q = projected ? g(r, static_cast<int>(count) - 1) : (r == 3 ? 1.0f : 0.0f);
        g(r, 3) = q;
    }
    std::copy(g.Data(), g.Data() + 16, out);
}

}  // namespace

// Gives the bit to add to dirty_ when a render state changes. SpecularEnable counts as lighting
// because ApplyLighting derives both the material's specular colour and the colour sum from it.
uint32_t GlDevice::GroupOf(RenderState state) {
    switch (state) {
        case RenderState::Lighting:
        case RenderState::SpecularEnable:
        case RenderState::Ambient:
        case RenderState::ColorVertex:
        case RenderState::DiffuseMaterialSource:
        case RenderState::SpecularMaterialSource:
        case RenderState::AmbientMaterialSource:
        case RenderState::EmissiveMaterialSource:
        case RenderState::LocalViewer:
        case RenderState::NormalizeNormals:
            return kDirtyLighting;
        case RenderState::FogEnable:
        case RenderState::FogColor:
        case RenderState::FogVertexMode:
        case RenderState::FogTableMode:
        case RenderState::FogStart:
        case RenderState::FogEnd:
        case RenderState::FogDensity:
            return kDirtyFog;
        case RenderState::VertexBlend:  // chooses the vertex path, which each draw compares
            return 0;
        default:
            // States not named above fall to the raster group. A new state that is read by
            // ApplyLighting or ApplyFog must be listed above, or changing it would resend the
            // wrong group.
            return kDirtyRaster;
    }
}

// Gives the bit to add to a unit's stageDirty_ entry. No stage state maps to kStageBind, because
// the bound texture is kept in textures_ and not among the stage states.
uint8_t GlDevice::StagePartOf(TextureStageState state) {
    switch (state) {
        case TextureStageState::ColorOp:
        case TextureStageState::ColorArg1:
        case TextureStageState::ColorArg2:
        case TextureStageState::AlphaOp:
        case TextureStageState::AlphaArg1:
        case TextureStageState::AlphaArg2:
            return kStageEnv;
        case TextureStageState::TexCoordIndex:
        case TextureStageState::TextureTransformFlags:
            return kStageCoords;
        default:
            return kStageSampler;
    }
}

// Sends the marked groups before a draw. The modelview matrix may be left holding only the view,
// so a draw that needs a world matrix has to load it after this call. Path and layout are not
// compared with those of the last call: whoever changes them must mark the groups that depend on
// them.
void GlDevice::ApplyStates(const VertexLayout& layout, VertexPath path) {
    // Lights are given with the view matrix loaded, which a draw's world matrix replaced.
    if (dirty_ & (kDirtyTransforms | kDirtyLighting)) ApplyTransforms(path);
    if (dirty_ & kDirtyRaster) ApplyRaster();
    if (dirty_ & kDirtyViewport) ApplyViewport(path);
    if (dirty_ & kDirtyLighting) ApplyLighting(layout, path);
    if (dirty_ & kDirtyFog) ApplyFog(path);
    dirty_ = 0;
}

void GlDevice::ApplyRaster() {
    const DeviceState& s = state_;
    // Both depth testing and depth writing need a depth surface as well as their state, so
    // attaching or removing the surface must mark the raster group dirty.
    if (s[RenderState::ZEnable] && depthSurface_) {
        glEnable(GL_DEPTH_TEST);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(s[RenderState::ZWriteEnable] && depthSurface_ ? GL_TRUE : GL_FALSE);
    glDepthFunc(Compare(s[RenderState::ZFunc]));
    if (s[RenderState::ZBias]) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // A larger bias brings the surface nearer the viewer, while a positive GL offset pushes it
        // away, hence the minus sign: a bias of 4 gives -4 units. The slope factor stays 0, so the
        // shift is the same at every angle.
        glPolygonOffset(0.0f, -static_cast<float>(s[RenderState::ZBias]));
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
    if (s[RenderState::AlphaBlendEnable]) {
        glEnable(GL_BLEND);
        // The factors are skipped while blending is off; switching it on marks this whole group,
        // so they are sent then.
        glBlendFunc(Blend(s[RenderState::SrcBlend]), Blend(s[RenderState::DestBlend]));
    } else {
        glDisable(GL_BLEND);
    }
    if (s[RenderState::AlphaTestEnable]) {
        glEnable(GL_ALPHA_TEST);
        // Only the low byte of the reference counts, scaled to the GL's 0 to 1 range: 0x80 gives
        // 128/255 = 0.502.
        glAlphaFunc(Compare(s[RenderState::AlphaFunc]), (s[RenderState::AlphaRef] & 0xFF) / 255.0f);
    } else {
        glDisable(GL_ALPHA_TEST);
    }
    // The frame is stored top row first, which turns the screen's windings around in the GL.
    switch (static_cast<CullMode>(s[RenderState::CullMode])) {
        // A triangle that is clockwise on the screen arrives counter-clockwise in the GL. With
        // GL_CCW as front, culling the device's clockwise faces therefore means culling GL_FRONT,
        // and the other mode culls GL_BACK.
        case CullMode::Clockwise:
            glEnable(GL_CULL_FACE);
            glFrontFace(GL_CCW);
            glCullFace(GL_FRONT);
            break;
        case CullMode::CounterClockwise:
            glEnable(GL_CULL_FACE);
            glFrontFace(GL_CCW);
            glCullFace(GL_BACK);
            break;
        default:
            glDisable(GL_CULL_FACE);
            break;
    }
    glShadeModel(s[RenderState::ShadeMode] == static_cast<uint32_t>(ShadeMode::Flat) ? GL_FLAT
                                                                                     : GL_SMOOTH);
    glDisable(GL_STENCIL_TEST);
}

// Pretransformed vertices are placed relative to the whole target, so the GL viewport covers all
// of it and a scissor box does the cutting to the device's viewport. Their depth is not remapped,
// so minZ and maxZ are left out. On the other paths the viewport itself does the placing, and the
// scissor must be switched off again.
void GlDevice::ApplyViewport(VertexPath path) {
    const Viewport& v = state_.viewport;
    const GLint row = TargetRow(static_cast<int32_t>(v.y), static_cast<int32_t>(v.height));
    if (path == VertexPath::Pretransformed) {
        const SurfaceDesc d = renderTarget_->GetDesc();
        glViewport(0, 0, static_cast<GLsizei>(d.width), static_cast<GLsizei>(d.height));
        glDepthRange(0.0, 1.0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(static_cast<GLint>(v.x), row, static_cast<GLsizei>(v.width),
                  static_cast<GLsizei>(v.height));
    } else {
        glViewport(static_cast<GLint>(v.x), row, static_cast<GLsizei>(v.width),
                   static_cast<GLsizei>(v.height));
        glDepthRange(v.minZ, v.maxZ);
        glDisable(GL_SCISSOR_TEST);
    }
}

// Pretransformed vertices bypass both matrices, so identities are loaded for them. The modelview
// matrix is left current at the end, because ApplyLighting depends on it when it gives light
// positions.
void GlDevice::ApplyTransforms(VertexPath path) {
    glMatrixMode(GL_PROJECTION);
    if (path == VertexPath::Pretransformed) {
        glLoadIdentity();
    } else {
        // The device's projection puts the top of the screen at +1; the stored frame's top row
        // is the GL's -1.
        glLoadIdentity();
        // The flip is multiplied in before the projection so that it acts after it on each vertex:
        // a clip-space y of 0.5 comes out as -0.5. ApplyRaster's culling relies on this reversal.
        glScalef(1.0f, -1.0f, 1.0f);
        glMultMatrixf(state_.Transform(TransformType::Projection).Data());
    }
    glMatrixMode(GL_MODELVIEW);
    if (path == VertexPath::Pretransformed) {
        glLoadIdentity();
    } else {
        glLoadMatrixf(state_.Transform(TransformType::View).Data());
    }
}

// Must run while the modelview matrix holds the view alone, which ApplyStates ensures by calling
// ApplyTransforms first. The normal scaling and colour sum at the end are set whether or not
// lighting is on.
void GlDevice::ApplyLighting(const VertexLayout& layout, VertexPath path) {
    const DeviceState& s = state_;
    if (path == VertexPath::Pretransformed || !s[RenderState::Lighting]) {
        glDisable(GL_LIGHTING);
        glDisable(GL_COLOR_MATERIAL);
    } else {
        glEnable(GL_LIGHTING);
        // Lights are given with the view matrix loaded, so the GL moves them to camera space.
        int glLight = 0;
        for (const auto& [index, slot] : s.lights) {
            // Enabled lights are packed into consecutive GL lights: if only slots 2 and 5 are
            // enabled, they become GL_LIGHT0 and GL_LIGHT1. Enabled lights beyond the eighth are
            // ignored.
            if (!slot.enabled || glLight >= 8) continue;
            const GLenum id = GL_LIGHT0 + static_cast<GLenum>(glLight++);
            const Light& l = slot.light;
            float c[4];
            glEnable(id);
            Colour(l.ambient, c);
            glLightfv(id, GL_AMBIENT, c);
            Colour(l.diffuse, c);
            glLightfv(id, GL_DIFFUSE, c);
            Colour(l.specular, c);
            glLightfv(id, GL_SPECULAR, c);
            if (l.type == LightType::Directional) {
                // A fourth component of 0 tells the GL that this is a direction towards the light,
                // the opposite of the way the light travels: one shining along (0, -1, 0) is given
                // as (0, 1, 0).
                const float p[4] = {-l.direction.x, -l.direction.y, -l.direction.z, 0.0f};
                glLightfv(id, GL_POSITION, p);
                // A GL light may have served another kind of light before, so the cutoff and
                // attenuation are reset. 180 degrees means no cone.
                glLightf(id, GL_SPOT_CUTOFF, 180.0f);
                glLightf(id, GL_CONSTANT_ATTENUATION, 1.0f);
                glLightf(id, GL_LINEAR_ATTENUATION, 0.0f);
                glLightf(id, GL_QUADRATIC_ATTENUATION, 0.0f);
            } else {
                const float p[4] = {l.position.x, l.position.y, l.position.z, 1.0f};
                glLightfv(id, GL_POSITION, p);
                glLightf(id, GL_CONSTANT_ATTENUATION, l.attenuation0);
                glLightf(id, GL_LINEAR_ATTENUATION, l.attenuation1);
                glLightf(id, GL_QUADRATIC_ATTENUATION, l.attenuation2);
                if (l.type == LightType::Spot) {
                    const float d[3] = {l.direction.x, l.direction.y, l.direction.z};
                    glLightfv(id, GL_SPOT_DIRECTION, d);
                    // phi is the full cone angle in radians and the GL wants the half angle in
                    // degrees: a phi of 1.5708 gives 45. The clamp keeps to the range the GL
                    // accepts for a cone, since a value outside it is rejected and the previous
                    // cutoff would stay.
                    glLightf(id, GL_SPOT_CUTOFF, std::clamp(l.phi * 0.5f * 57.29578f, 0.0f, 90.0f));
                    glLightf(id, GL_SPOT_EXPONENT, std::clamp(l.falloff, 0.0f, 128.0f));
                } else {
                    glLightf(id, GL_SPOT_CUTOFF, 180.0f);
                }
            }
        }
        // Switches off GL lights that an earlier, larger set of lights had turned on.
        for (int i = glLight; i < 8; ++i)
            glDisable(GL_LIGHT0 + static_cast<GLenum>(i));

        float c[4];
        Colour(s[RenderState::Ambient], c);
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, c);
        glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, s[RenderState::LocalViewer] ? 1 : 0);
        // Keeps the specular part apart from the primary colour, so that it is added after
        // texturing and is not multiplied by the texture.
        glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
        // Vertex colours stand in for material colours where the sources say so. Tracking is
        // settled before the material is given: while it is on, the GL keeps the tracked colours
        // of the last draw instead of this draw's material.
        const bool vertexColour = s[RenderState::ColorVertex] && layout.diffuse >= 0;
        const bool diffuse = vertexColour && s[RenderState::DiffuseMaterialSource] ==
                                                 static_cast<uint32_t>(MaterialSource::Color1);
        const bool ambient = vertexColour && s[RenderState::AmbientMaterialSource] ==
                                                 static_cast<uint32_t>(MaterialSource::Color1);
        const bool emissive = vertexColour && s[RenderState::EmissiveMaterialSource] ==
                                                  static_cast<uint32_t>(MaterialSource::Color1);
        if (diffuse || ambient || emissive) {
            // The mode is chosen before tracking is enabled, because enabling it at once copies
            // the current colour into the parameter that the mode names.
            glColorMaterial(GL_FRONT_AND_BACK, diffuse && ambient ? GL_AMBIENT_AND_DIFFUSE
                                               : diffuse          ? GL_DIFFUSE
                                               : ambient          ? GL_AMBIENT
                                                                  : GL_EMISSION);
            glEnable(GL_COLOR_MATERIAL);
        } else {
            glDisable(GL_COLOR_MATERIAL);
        }
        const Material& m = s.material;
        Colour(m.ambient, c);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, c);
        Colour(m.diffuse, c);
        glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, c);
        Colour(m.emissive, c);
        glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, c);
        if (s[RenderState::SpecularEnable]) {
            Colour(m.specular, c);
        } else {
            // With lighting on, the GL adds the separate specular colour whatever GL_COLOR_SUM
            // says, so a black material specular is what really turns highlights off.
            c[0] = c[1] = c[2] = c[3] = 0.0f;
        }
        glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, c);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(m.power, 0.0f, 128.0f));
    }
    // Texture coordinates generated from normals or reflections use the normal too, so this
    // matters even for unlit draws.
    if (s[RenderState::NormalizeNormals]) {
        glEnable(GL_NORMALIZE);
    } else {
        glDisable(GL_NORMALIZE);
    }
    if (s[RenderState::SpecularEnable]) {
        glEnable(GL_COLOR_SUM);
    } else {
        glDisable(GL_COLOR_SUM);
    }
}

// The table mode wins over the vertex mode when both are set; if both are 0, or the vertices are
// pretransformed, fog is switched off and the remaining values are not sent.
void GlDevice::ApplyFog(VertexPath path) {
    const DeviceState& s = state_;
    const uint32_t table = s[RenderState::FogTableMode];
    const uint32_t mode = table != 0 ? table : s[RenderState::FogVertexMode];
    if (path == VertexPath::Pretransformed || !s[RenderState::FogEnable] || mode == 0) {
        glDisable(GL_FOG);
        return;
    }
    glEnable(GL_FOG);
    switch (static_cast<FogMode>(mode)) {
        case FogMode::Exp:
            glFogi(GL_FOG_MODE, GL_EXP);
            break;
        case FogMode::Exp2:
            glFogi(GL_FOG_MODE, GL_EXP2);
            break;
        default:
            glFogi(GL_FOG_MODE, GL_LINEAR);
            break;
    }
    // Fog is worked out from the distance to the eye, not from a fog coordinate supplied with the
    // vertices.
    glFogi(GL_FOG_COORD_SRC, GL_FRAGMENT_DEPTH);
    // Start and end serve the linear mode and density the exponential ones. All three are sent, so
    // the choice of mode does not matter here.
    glFogf(GL_FOG_START, BitsFloat(s[RenderState::FogStart]));
    glFogf(GL_FOG_END, BitsFloat(s[RenderState::FogEnd]));
    glFogf(GL_FOG_DENSITY, BitsFloat(s[RenderState::FogDensity]));
    float c[4];
    Colour(s[RenderState::FogColor], c);
    glFogfv(GL_FOG_COLOR, c);
}

// The stages form a chain that ends at the first disabled colour op, whatever the later stages
// hold. Going from three active stages to one makes units 1 and 2 be switched off; if stage 1 then
// returns, it lies at or past appliedStages_ and gets every part again.
void GlDevice::ApplyStages(VertexPath path) {
    const DeviceState& s = state_;
    uint32_t active = 0;
    while (active < textureUnits_ && s.Stage(active, TextureStageState::ColorOp) !=
                                         static_cast<uint32_t>(TextureOp::Disable)) {
        ++active;
    }
    // Units past the last enabled one were switched off when they were last in use; a unit
    // switched on again is given all of its state.
    const uint32_t units = std::min(textureUnits_, std::max(active, appliedStages_));
    for (uint32_t unit = 0; unit < units; ++unit) {
        if (unit >= active) {
            glActiveTexture(GL_TEXTURE0 + unit);
            glClientActiveTexture(GL_TEXTURE0 + unit);
            glDisable(GL_TEXTURE_2D);
            glDisable(GL_TEXTURE_3D);
            // Sampler 0 removes the sampler object, so the unit goes back to the parameters of the
            // texture itself.
            glBindSampler(unit, 0);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            continue;
        }
        const uint8_t parts = unit >= appliedStages_ ? uint8_t{kStageAll} : stageDirty_[unit];
        if (parts) ApplyStage(unit, parts, path);
    }
    appliedStages_ = active;
    // Clearing the bits of inactive units as well loses nothing, because a unit that joins again
    // is sent in full.
    stageDirty_.fill(0);
    glActiveTexture(GL_TEXTURE0);
    glClientActiveTexture(GL_TEXTURE0);
}

// Sends the parts of one unit named by the bits. Both active-unit selectors are set because
// environment, binding and matrix calls follow one, and the coordinate array switch follows the
// other.
void GlDevice::ApplyStage(uint32_t unit, uint8_t parts, VertexPath path) {
    const DeviceState& s = state_;
    glActiveTexture(GL_TEXTURE0 + unit);
    glClientActiveTexture(GL_TEXTURE0 + unit);
    if (parts & kStageBind) {
        // A stage without a texture samples white.
        const BaseTexture* texture = textures_[unit].get();
        // The type decides which class the texture is cast to, so anything that is not a volume
        // texture must be a GlTexture.
        const bool volume = texture && texture->Type() == ResourceType::VolumeTexture;
        if (volume) {
            glDisable(GL_TEXTURE_2D);
            glEnable(GL_TEXTURE_3D);
            glBindTexture(GL_TEXTURE_3D, static_cast<const GlVolumeTexture*>(texture)->Name());
        } else {
            // GL_TEXTURE_3D takes precedence when both targets are enabled, so it has to be off
            // for the 2D texture to be seen.
            glDisable(GL_TEXTURE_3D);
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D,
                          texture ? static_cast<const GlTexture*>(texture)->Name() : whiteTexture_);
        }
    }
    if (parts & kStageEnv) {
        float factor[4];
        // The environment colour belongs to each unit, so a new TextureFactor reaches a unit only
        // when its kStageEnv part is sent.
        Colour(s[RenderState::TextureFactor], factor);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
        glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, factor);
        Combiner(s.Stage(unit, TextureStageState::ColorOp),
                 s.Stage(unit, TextureStageState::ColorArg1),
                 s.Stage(unit, TextureStageState::ColorArg2), false);
        Combiner(s.Stage(unit, TextureStageState::AlphaOp),
                 s.Stage(unit, TextureStageState::AlphaArg1),
                 s.Stage(unit, TextureStageState::AlphaArg2), true);
    }
    if (parts & kStageSampler) {
        const GLuint sampler = samplers_[unit];
        // A sampler object overrides the texture's own filtering and addressing, so one texture
        // can be bound to two units with different settings.
        glBindSampler(unit, sampler);
        glSamplerParameteri(
            sampler, GL_TEXTURE_WRAP_S,
            static_cast<GLint>(Address(s.Stage(unit, TextureStageState::AddressU))));
        glSamplerParameteri(
            sampler, GL_TEXTURE_WRAP_T,
            static_cast<GLint>(Address(s.Stage(unit, TextureStageState::AddressV))));
        glSamplerParameteri(
            sampler, GL_TEXTURE_WRAP_R,
            static_cast<GLint>(Address(s.Stage(unit, TextureStageState::AddressW))));
        float border[4];
        Colour(s.Stage(unit, TextureStageState::BorderColor), border);
        glSamplerParameterfv(sampler, GL_TEXTURE_BORDER_COLOR, border);
        const bool magLinear = s.Stage(unit, TextureStageState::MagFilter) ==
                               static_cast<uint32_t>(TextureFilter::Linear);
        const bool minLinear = s.Stage(unit, TextureStageState::MinFilter) ==
                               static_cast<uint32_t>(TextureFilter::Linear);
        const uint32_t mip = s.Stage(unit, TextureStageState::MipFilter);
        // The GL folds the filter within a level and the filter between levels into one enum. A
        // mip filter that is neither Point nor Linear keeps the plain form, which samples the base
        // level only; linear with Point gives GL_LINEAR_MIPMAP_NEAREST.
        GLenum minFilter = minLinear ? GL_LINEAR : GL_NEAREST;
        if (mip == static_cast<uint32_t>(TextureFilter::Point)) {
            minFilter = minLinear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
        } else if (mip == static_cast<uint32_t>(TextureFilter::Linear)) {
            minFilter = minLinear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_LINEAR;
        }
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magLinear ? GL_LINEAR : GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(minFilter));
        glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS,
                            BitsFloat(s.Stage(unit, TextureStageState::MipMapLodBias)));
    }
    if (parts & kStageCoords) {
        // Coordinates: a vertex set, or generated in camera space.
        const uint32_t index = s.Stage(unit, TextureStageState::TexCoordIndex);
        const uint32_t gen = index & TexCoordGen::kModeMask;
        const GLenum coords[4] = {GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T, GL_TEXTURE_GEN_R,
                                  GL_TEXTURE_GEN_Q};
        for (GLenum c : coords)
            glDisable(c);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        // This is the coordinate used while no array is enabled. Generation below replaces s, t
        // and r but not q, so q has to be 1 here.
        glMultiTexCoord4f(GL_TEXTURE0 + unit, 0, 0, 0, 1);
        if (path != VertexPath::Pretransformed && gen != TexCoordGen::kPassThru) {
            // Eye-linear generation takes the vertex position in camera space; it is also what a
            // generation mode not matched below gets.
            GLint mode = GL_EYE_LINEAR;
            if (gen == TexCoordGen::kCameraSpaceNormal) mode = GL_NORMAL_MAP;
            if (gen == TexCoordGen::kCameraSpaceReflection) mode = GL_REFLECTION_MAP;
            for (int c = 0; c < 3; ++c) {
                glTexGeni(GL_S + c, GL_TEXTURE_GEN_MODE, mode);
                glEnable(coords[c]);
            }
        }
        const uint32_t flags = s.Stage(unit, TextureStageState::TextureTransformFlags);
        glMatrixMode(GL_TEXTURE);
        if (flags != TextureTransform::kDisable && path != VertexPath::Pretransformed) {
            float m[16];
            // Coordinates from a vertex set are treated as two-component and need the offset row
            // moved; generated ones have three components and use the device's matrix rows as they
            // are.
            BuildTextureMatrix(s.Transform(TextureMatrix(unit)), flags,
                               gen == TexCoordGen::kPassThru, m);
            glLoadMatrixf(m);
        } else {
            glLoadIdentity();
        }
        // Leaves the modelview matrix current, as ApplyTransforms does, so that a later matrix
        // load does not land in this unit's texture matrix.
        glMatrixMode(GL_MODELVIEW);
    }
}

}  // namespace bex
