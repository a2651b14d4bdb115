// The particle model: the gas region, the sprite, the count of hits on the
// surface S (the top wall), and the particles that move, collide and bounce
// inside the region in whole pixels per tick.
#pragma once

#include "platform/afx/dc.h"
#include "platform/afx/gdiobj.h"
#include "platform/afx/geometry.h"
#include "platform/afx/ptrlist.h"

// The gas region in the simulation dialog's client coordinates; only its
// width and height matter here.
extern CRect g_rcBox;
// The particle sprite and its size; the sizes stay 0 while no sprite could be loaded.
extern CBitmap g_bmParticle;
extern int g_cxParticle;
extern int g_cyParticle;
// Bounces off the top wall since the dialog's last report.
extern int g_nWallHits;

// rand() % n, with 0 taken as 1: from 0 to n - 1 for n >= 1.
int RandomBelow(int n);

// Where RandomBelow takes its raw draws: the C library's rand() unless a test
// scripts them. Null restores rand().
using PFNRANDSOURCE = int (*)();
void SetRandSource(PFNRANDSOURCE pfnSource);

void SetGasBox(const RECT& rcBox);
// Replaces the sprite with the bitmap resource and takes its size from it.
void LoadParticleSprite(UINT nIDResource);

class CParticle {
public:
    // A particle at a random place of the gas region, each velocity component
    // drawn evenly from -nLevel..-1 and 1..nLevel.
    explicit CParticle(int nLevel);
    virtual ~CParticle();

    // Copies the sprite opaquely with its top-left pixel at m_ptPos.
    void Draw(CDC* pDC);
    // Finds the first touching partner after this particle in the list and
    // shares the speeds with it, axis by axis.
    void Collide(CPtrList* pList);
    // Raises (or lowers) the magnitude of each component by its step, each
    // with a chance of two in three.
    void ChangeSpeed(int dx, int dy);
    // Moves by the velocity and bounces off the walls; counts top-wall hits.
    void Step();

    // Position of the sprite's top-left pixel from the region's top-left corner.
    CPoint m_ptPos;
    // Pixels per tick, never 0; positive to the right and downward.
    int m_vx;
    int m_vy;
};

// One tick of the whole population: for each particle from head to tail,
// Collide with the list, then Step; exactly the same results, random draws
// and wall hits as that walk, each particle being in the list at most once.
// A particle tests only while it and all its candidates (the particles after
// it) still hold their positions from before the tick, so the positions are
// copied once into arrays and the tests run over those, not over the list.
// Allocates only when the population has grown since the last tick.
void TickParticles(CPtrList* pList);
