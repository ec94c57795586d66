import { Box } from '@mui/material';

// The session gate sends the user on from here, to the home page or to sign-in.
export default function LandingPage() {
  return <Box sx={{ p: 3 }} />;
}
