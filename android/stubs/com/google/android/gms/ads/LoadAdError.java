// SPDX-License-Identifier: MIT
// A stub of the mobile ads SDK for the build machine's checks: signatures only, never shipped.
package com.google.android.gms.ads;

public final class LoadAdError extends AdError {}
