/*
 * Supplies one fully filled firework definition for tests that need to tell its fields apart.
 */
#pragma once
#include "FireworkFileWriters.h"

namespace bex::test {

// Every field a distinct value, so that a field read from its neighbour's bytes shows.
inline datakit::FireworkDefinition DistinctFireworkDefinition() {
    // The fractional values are each used once, most of them climbing by whole steps up to 25.5,
    // so a new float field should take an unused one.
    datakit::FireworkDefinition d;
    d.duration = 0.5f;
    d.eventType = 6;
    d.eventA = 1.5f;
    d.eventB = 2.5f;
    d.eventC = 3.5f;
    d.soundRow = 98;
    d.eventTime = 0.25f;
    d.emitter = 1;
    d.pattern = 5;
    d.particleTextures = -1;
    d.maxParticles = 50;
    d.rate = 200;
    d.particleSize = 4.5f;
    d.startColour = 0xFFFFFFFEu;
    d.endColour = 0x00FF8000u;
    // The three vectors count from 1 to 9, so a swapped axis or vector shows.
    d.offset = {1, 2, 3};
    d.velocity = {4, 5, 6};
    d.acceleration = {7, 8, 9};
    d.spokeRadius = 10.5f;
    d.spokeTurns = 11.5f;
    // Small whole numbers recur, such as 2 here and in puffMode, but fields set next to each other
    // still differ.
    d.sprites = 2;
    d.spriteTextures = 4;
    d.twoSprites = 3;
    // Four different bytes, so a reversed or shifted colour shows as well.
    d.spriteColour = 0x80402010u;
    d.spriteWidth = 12.5f;
    d.spriteHeight = 13.5f;
    d.spritePivotX = 14.5f;
    d.spritePivotY = 15.5f;
    d.spriteCycle = 16.5f;
    d.spriteLoops = 17;
    d.puffs = 4;
    d.puffTextures = 8;
    d.puffCount = 18;
    d.puffSize = 19.5f;
    d.puffPivotX = 20.5f;
    d.puffPivotY = 21.5f;
    d.puffLife = 22.5f;
    d.puffInterval = 23.5f;
    d.puffMode = 2;
    d.flare = 5;
    d.flareCentre = 0x11223344u;
    d.flareAxis = 0x55667788u;
    d.flareDiagonal = 0x99AABBCCu;
    d.flareScale = 24.5f;
    d.flareStar = 25.5f;
    d.flareCurve = 3;
    return d;
}

}  // namespace bex::test
